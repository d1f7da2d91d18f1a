// Components that slide a texture across its surface.
#include "game/art/texture_scrollers.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"
#include "engine/render/drawable.h"

namespace game {
namespace {

// Advances texture offsets over time and writes them to materials or to a tiled image. The
// scrollers built on TextureScroller share `offset_`: OnCreate seeds it from the first renderer's
// material, Update moves it on, and Show writes it to each renderer present. Those that scroll
// their own object's renderer must fill `targetRenderers` before the base OnCreate runs, since it
// disables a component whose first renderer is absent. The sprite and canvas scrollers stand apart
// and move in FixedUpdate.
Vec2 Wrapped(Vec2 offset) { return offset - glm::trunc(offset); }

}  // namespace

void TextureScroller::OnCreate() {
  if (targetRenderers.empty() || !targetRenderers.front()) {
    ReportNoRenderer();
    return SetEnabled(false);
  }
  const Material shared = targetRenderers.front()->material;
  offset_ = shared.textureOffset;
  for (const Ref<Drawable>& renderer : targetRenderers) {
    if (renderer) renderer->material = shared;
  }
}

void TextureScroller::ReportNoRenderer() const {
  const Ref<SceneObject> parent = Owner().Parent();
  Log::Error("Could not find renderer for {} below {}", Owner().name, parent ? parent->name : "the scene");
}

void TextureScroller::Show(Vec2 offset, std::string_view texture) const {
  for (const Ref<Drawable>& renderer : targetRenderers) {
    if (renderer) renderer->material.SetTextureOffset(texture, offset);
  }
}

void TextureScroller::Scroll(Vec2 speed) {
  // With a whole repeat dropped, 0.98 + 0.05 gives 0.03, and the sign is kept, so -1.03 gives
  // -0.03. The mask leaves an axis of zero speed exactly as it was, even at 1 or beyond.
  offset_ = glm::mix(offset_, Wrapped(offset_ + speed * Time::Delta()), glm::notEqual(speed, Vec2(0)));
}

void ScrollingUVs::Update() {
  Scroll(speed);
  Show(offset_);
}

void ScrollingUVGroup::OnCreate() {
  TextureScroller::OnCreate();
  // Must follow the base call, which has just taken the material's offset.
  offset_ = {};
}

void ScrollingUVGroup::Update() {
  Scroll(speed);
  Show(offset_, uvName);
}

void ScrollingUVsExternal::OnCreate() {
  targetRenderers = {Owner().Get<Drawable>()};
  TextureScroller::OnCreate();
}

void ScrollingUVsExternal::Update() {
  Scroll(speed);
  uvName.empty() ? Show(offset_) : Show(offset_, uvName);
}

void ScrollingUVsWater::OnCreate() {
  targetRenderers = {Owner().Get<Drawable>()};
  TextureScroller::OnCreate();
}

void ScrollingUVsWater::ReportNoRenderer() const {
  Log::Error("Could not find renderer for '{}', disabling ScrollingUVs", Owner().name);
}

void ScrollingUVsWater::Update() {
  // Not wrapped, because a lapping axis uses this as an angle in radians: dropping a whole 1 would
  // make the sine jump.
  offset_ += speed * Time::Delta();
  // Picks per axis: with an offset of 0.5 and a swing of 0.1, a lapping axis shows sin(0.5) * 0.1,
  // about 0.048, and a plain one 0.5.
  Show(glm::mix(offset_, glm::sin(offset_) * sinClampPercentage, glm::bvec2(sinX, sinY)));
}

void Read(const Data& data, ScrollingUVsWater& water) {
  data.Required("speed", water.speed);
  data.Optional("sinClampPercentage", water.sinClampPercentage);
  data.Optional("sinX", water.sinX);
  data.Optional("sinY", water.sinY);
}

void SpriteScrollingUV::FixedUpdate() {
  // The running total, so switching `autoScroll` off holds the texture where it is.
  if (autoScroll) scrollValue += scrollRate * Time::Delta();
  if (target) target->material.SetTextureOffset("_MainTex", scrollValue);
}

void UIScrollingUV::OnCreate() {
  if (targetImage) return;
  // FixedUpdate uses the image unchecked, so the component can't stay enabled without one.
  Log::Info("UIScrollingUV on '{}' has no Target Image set!", Owner().Path());
  SetEnabled(false);
}

void UIScrollingUV::FixedUpdate() {
  // Assigned, not added: the running total is the image's own `tileOffset`. With `autoScroll` off,
  // the value already set is still applied at each step.
  if (autoScroll) scrollValue = scrollRate * Time::Delta();
  targetImage->tileOffset = Wrapped(targetImage->tileOffset + scrollValue);
}

}  // namespace game
