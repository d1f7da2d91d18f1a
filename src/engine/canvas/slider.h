// A horizontal bar that shows a value, and lets the player set it if it has a handle.
#pragma once

#include "engine/canvas/button.h"

namespace engine {

class Image;

class Slider final : public Control, public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  // All optional. The value drives the right anchor of `fillRect`, the fill amount of `fillImage` and both horizontal
  // anchors of `handle`.
  Ref<RectTransform> fillRect;
  Ref<Image> fillImage;
  Ref<RectTransform> handle;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  float NormalisedValue() const { return InverseLerp(minValue, maxValue, value_); }
  // Clamped to the range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();

  float value_ = 0;
};

}  // namespace engine
