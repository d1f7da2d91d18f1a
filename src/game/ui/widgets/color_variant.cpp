// Elements that take their colour from the variant chosen for a whole category.
#include "game/ui/widgets/color_variant.h"

#include "engine/render/drawable.h"

namespace game {
namespace {

// Keeps, for each category, the selected index and the elements that follow it. An element joins
// when first enabled and leaves when destroyed; changing the index recolours the members at once.
struct Category {
  std::vector<Ref<ColorVariant>> members;
  int selected = 0;
};

Category& StateOf(ColorVariantCategories category) {
  return RunState<EnumArray<ColorVariantCategories, Category>>()[category];
}

}  // namespace

void ColorVariant::Register() {
  // The flag is set in the same step as it is read, so enabling an element again does not add it
  // twice.
  if (!std::exchange(registered_, true)) ColorVariantManager::RegisterColorVariant(categoryIndex, *this);
}

void ColorVariant::OnEnable() {
  Register();
  // Catches up with an index that was chosen before this element registered.
  RefreshColor(ColorVariantManager::GetColorIndex(categoryIndex));
}

void ColorVariant::OnDestroy() { ColorVariantManager::UnregisterColorVariant(categoryIndex, *this); }

void SpriteRendererColorVariant::RefreshColor(int variant) {
  if (const auto drawable = Owner().Get<Drawable>()) drawable->material.tint = variants.at(variant);
}

int ColorVariantManager::GetColorIndex(ColorVariantCategories category) { return StateOf(category).selected; }

void ColorVariantManager::SetColorIndex(ColorVariantCategories category, int colorEnumIndex) {
  // Setting the index already selected refreshes nothing.
  if (std::exchange(StateOf(category).selected, colorEnumIndex) != colorEnumIndex) RefreshAll(category);
}

void ColorVariantManager::RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
  StateOf(category).members.emplace_back(variant);
}

void ColorVariantManager::UnregisterColorVariant(ColorVariantCategories category, const ColorVariant& variant) {
  std::erase(StateOf(category).members, &variant);
}

void ColorVariantManager::RefreshAll(ColorVariantCategories category) {
  // Disabled elements are still members, so they are recoloured too.
  for (const auto& variant : StateOf(category).members) variant->RefreshColor(GetColorIndex(variant->enumType));
}

}  // namespace game
