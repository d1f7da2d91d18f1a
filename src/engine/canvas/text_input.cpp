// A box that the player types into.
#include "engine/canvas/text_input.h"

#include "engine/base/strings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Edits a string at its end while focused. Each frame Update first checks whether focus is lost,
// then gathers typed text, Backspace and Enter into one new value. All changes go through
// SetValue, which applies the limit, refreshes the label and raises the event.
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

int CharacterCount(std::string_view text) {
  // Skips UTF-8 continuation bytes, so "é", two bytes long, counts as one.
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void KeepFirst(std::string& text, int characters) { text.resize(FirstCharacters(text, characters).size()); }

}  // namespace

void TextInput::SetValue(std::string value) {
  // Cut before the comparison, so typing into a full box raises nothing.
  if (characterLimit > 0) KeepFirst(value, characterLimit);
  if (value == value_) return;
  value_ = std::move(value);
  lastEditTime_ = Time::UnscaledNow();
  Show();
  onValueChanged.Raise(value_);
}

void TextInput::Focus() {
  focused_ = true;
  lastEditTime_ = Time::UnscaledNow();
}

void TextInput::Unfocus() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls Unfocus again does not raise it twice.
  focused_ = false;
  if (caret_) caret_->SetEnabled(false);
  onEndEdit.Raise(value_);
}

void TextInput::OnPointerDown(const PointerEvent&) {
  if (AcceptsInput()) Focus();
}

void TextInput::Update() {
  if (!focused_) return;
  const auto touch = Input::CurrentTouch();
  const bool pressedElsewhere =
      touch && touch->phase == TouchPhase::Began && Pointer::ClickTargetAt(touch->position) != &Owner();
  if (pressedElsewhere || !AcceptsInput() || (label && !label->IsVisible())) return Unfocus();

  std::string edited = value_ + Input::TypedText();
  if (Input::KeyDown(Key::Backspace)) KeepFirst(edited, CharacterCount(edited) - 1);
  if (Input::KeyDown(Key::Enter) && multiline) edited += '\n';
  SetValue(std::move(edited));
  // Comes after SetValue, so `onEndEdit` carries the last letters typed.
  if (Input::KeyDown(Key::Enter) && !multiline) Unfocus();
  // Enter or a handler of `onValueChanged` may have ended the edit by now.
  if (focused_ && label) ShowCaret();
}

void TextInput::Show() {
  if (placeholder) placeholder->SetEnabled(value_.empty());
  if (!label) return;
  label->text = password ? "" : value_;
  for (int dots = password ? CharacterCount(value_) : 0; dots > 0; --dots) label->text += "•";
}

void TextInput::ShowCaret() {
  if (!caret_) {
    caret_ = label->Owner().AddChild("Caret").Add<Image>();
    caret_->raycastTarget = false;
  }
  const Rect place = label->EndCaret();
  // Turns a place measured from the label's pivot into one from its bottom left corner: with a
  // corner at (-100, -20), (30, -15) becomes (130, 5).
  caret_->GetRect().Place(anchor::kBottomLeft, {kCaretWidth, place.Height()},
                          place.min - label->GetRect().LocalRect().min);
  caret_->colour = label->colour;
  // Lit for the first half of each period since the last edit, so it stays lit during steady
  // typing.
  caret_->SetEnabled(std::fmod(Time::UnscaledNow() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace engine
