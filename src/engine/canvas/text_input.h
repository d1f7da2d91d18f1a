// A box that the player types into.
#pragma once

#include <string>

#include "engine/canvas/button.h"

namespace engine {

class Image;
class Text;

// A tap gives it the keyboard; Enter or a press elsewhere takes it away. Typing adds at the end.
class TextInput final : public Control {
 public:
  // Shows the value, with a caret while typing.
  Ref<Text> label;
  // Optional; shown while the value is empty.
  Ref<Text> placeholder;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  // Enter adds a line instead of ending the edit.
  bool multiline = false;
  // Shows a dot for each character.
  bool password = false;
  Event<const std::string&> onValueChanged, onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void Focus();
  void Unfocus();

  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override { Unfocus(); }

 private:
  void Show();
  void ShowCaret();

  std::string value_;
  Ref<Image> caret_;
  double lastEditTime_ = 0;
  bool focused_ = false;
};

}  // namespace engine
