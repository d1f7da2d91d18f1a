// How a surface looks. A material is a value: every drawable holds a copy of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace engine {

class Data;

// Every finish but Paint replaces a model's colours, bar those of its "keep" pieces.
NAMED_ENUM(Finish, Paint, Bronze, Silver, Gold, Crystal, Galaxy)

struct Material {
  std::string name;
  // Multiplies the colours. Alpha below 1 makes the surface transparent.
  Colour tint;
  Finish finish = Finish::Paint;
  bool unlit = false;
  // "_SheenVal": from 0 to 1, how brightly the surface flashes.
  float sheen = 0;
  // "_Stealth": from 0 to 1, how far it has faded to a ghost.
  float stealth = 0;
  // "_EnemyToggle": darker and red-tinted, with the model's enemy pieces in place of its friend pieces.
  bool enemy = false;
  // In repeats of the pattern.
  Vec2 textureOffset;

  // The properties by the names above. An unknown name is ignored, and reads as 0.
  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  float GetFloat(std::string_view property) const;
  // A surface has one texture, which answers to "_MainTex" and "_OverlayTex".
  void SetTextureOffset(std::string_view texture, Vec2 offset);

  bool IsTransparent() const { return tint.a < 1 || stealth > 0; }
  bool operator==(const Material&) const = default;
};

// { "name": "Gold", "tint": "#FFFFFF", "finish": "Gold", "unlit": false }; every key is optional.
void Read(const Data& data, Material& material);

}  // namespace engine
