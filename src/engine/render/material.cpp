// How a surface looks.
#include "engine/render/material.h"

#include "engine/base/data.h"

namespace engine {

// Maps property names to a material's fields and reads the fields that data may give. Numbers are
// stored as they come, with no clamping to 0 and 1. The enemy switch is on for any value but 0, so
// 0.5 reads back as 1.
void Material::SetFloat(std::string_view property, float value) {
  if (property == "_SheenVal") sheen = value;
  if (property == "_Stealth") stealth = value;
  if (property == "_EnemyToggle") enemy = value != 0;
}

float Material::GetFloat(std::string_view property) const {
  if (property == "_SheenVal") return sheen;
  if (property == "_Stealth") return stealth;
  return property == "_EnemyToggle" && enemy ? 1 : 0;
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
  if (texture == "_MainTex" || texture == "_OverlayTex") textureOffset = offset;
}

void Read(const Data& data, Material& material) {
  data.Optional("name", material.name);
  data.Optional("tint", material.tint);
  data.Optional("finish", material.finish);
  data.Optional("unlit", material.unlit);
}

}  // namespace engine
