// Elements that take their colour from the variant chosen for a whole category.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

NAMED_ENUM(ColorVariantCategories, GemColorTypes, RarityColorTypes)
enum class BubbleColorTypes { Blue, Purple, Red, Orange, Yellow, Green };
enum class RarityColorTypes { Common, Rare, Epic };

class ColorVariant : public Component {
 public:
  // The category whose selection it shows when refreshed with the rest.
  ColorVariantCategories enumType = ColorVariantCategories::GemColorTypes;
  // The category it registers under, and whose selection it shows when enabled.
  ColorVariantCategories categoryIndex = ColorVariantCategories::GemColorTypes;
  // By variant index.
  std::vector<Colour> variants;

  void Register();
  virtual void RefreshColor(int variant) = 0;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

// Colours the element on its own object, and does nothing on an object without one. Pictures and textures are both
// an Image on this canvas.
template <class Element>
class ElementColorVariant : public ColorVariant {
 public:
  void RefreshColor(int variant) override {
    if (const auto element = Owner().template Get<Element>()) element->colour = variants.at(variant);
  }
};
using ImageColorVariant = ElementColorVariant<Image>;
using RawImageColorVariant = ImageColorVariant;
using TextColorVariant = ElementColorVariant<Text>;

// Tints what its object draws in the scene.
class SpriteRendererColorVariant : public ColorVariant {
 public:
  void RefreshColor(int variant) override;
};

// Every category starts on variant 0.
class ColorVariantManager {
 public:
  static int GetColorIndex(ColorVariantCategories category);
  static void SetColorIndex(ColorVariantCategories category, int colorEnumIndex);
  static void RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant);
  static void UnregisterColorVariant(ColorVariantCategories category, const ColorVariant& variant);
  static void RefreshAll(ColorVariantCategories category);
};

}  // namespace game
