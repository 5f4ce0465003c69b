/*
 * Edits a UTF-8 string from the text and keys of each frame. `focused` is shared by all fields, so
 * one at most has the focus, and only that one reads input in `Update`. Every edit goes through
 * `SetValue`, which applies the limit, refreshes the label, placeholder and caret through `Show`,
 * and then raises the signal.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/text.h"
#include "platform/platform.h"

namespace tavik {
namespace {

// Half a blink: the caret shows for 0.53 seconds, then hides for as long.
constexpr double kCaretBlinkSeconds = 0.53;

// How far the caret stands from the last letter, as a share of the font size.
constexpr float kCaretGap = 0.06f;

Ref<TextField> focused;

void SetWindowTextInput(bool enabled) {
  if (Window* window = CurrentPlatform().window) window->SetTextInput(enabled);
}

// Where a line of this width begins in a box, by its alignment.
float LineStart(TextAlignment alignment, const Rect& box, float width) {
  switch (alignment) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft:
      return box.min.x;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
      return box.max.x - width;
    default:
      // The centred alignments: a line of 50 in a box from 0 to 200 starts at 75, where left gives
      // 0 and right 150.
      return box.Center().x - width / 2;
  }
}

}  // namespace

TextField* TextField::Focused() {
  return focused.Get();
}

void TextField::OnCreate() {
  TakePresses(node());
  Show();
}

void TextField::SetValue(std::string value) {
  if (characterLimit > 0) {
    std::u32string characters = DecodeUtf8(value);
    // Counts code points, not bytes, so the cut cannot split a character's encoding.
    if (static_cast<int>(characters.size()) > characterLimit) {
      characters.resize(characterLimit);
      value = EncodeUtf8(characters);
    }
  }
  // Compared after the cut, so typing at the end of a full field raises nothing.
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  onValueChanged.Emit(value_);
}

void TextField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  // Must come before `focused` changes: afterwards the other field would no longer count as
  // focused, and its `Blur` would return without raising `onEndEdit`.
  if (TextField* other = Focused()) other->Blur();
  focused = this;
  SetWindowTextInput(true);
  Show();
}

void TextField::Blur() {
  if (!IsFocused()) return;
  // Cleared before `Show` and the signal, so that both find the field without the focus.
  focused = nullptr;
  SetWindowTextInput(false);
  Show();
  onEndEdit.Emit(value_);
}

void TextField::Update() {
  if (!IsFocused()) return;

  // A press elsewhere ends the edit; one on the field keeps it.
  if (Input::PointerDown()) {
    const std::optional<Vec2> local = ScreenToLocal(node(), Input::PointerPosition());
    // Leaves at once, so text typed in the same frame is not taken.
    if (!local || !node().LocalRect().Contains(*local)) return Blur();
  }
  // Typed text goes in before Backspace is looked at, so when both come in one frame, the newest
  // character is the one removed.
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  if (Input::KeyDown(Key::Backspace)) EraseLast();
  if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::Back)) {
    // Uses up the back key, so that the press that ends the edit does not also count as a step
    // back elsewhere.
    Input::ConsumeKey(Key::Back);
    return Blur();
  }
  // Needed in each frame for the blink, even when nothing was typed.
  PlaceCaret();
}

void TextField::Type(const std::string& typed) {
  SetValue(value_ + typed);
}

void TextField::EraseLast() {
  std::u32string characters = DecodeUtf8(value_);
  if (characters.empty()) return;
  // Takes off one code point, however many bytes it has in UTF-8.
  characters.pop_back();
  SetValue(EncodeUtf8(characters));
}

void TextField::Show() {
  if (text) {
    // The value is shown as typed; anything that looks like a tag stays visible.
    text->richText = false;
    text->SetText(value_);
  }
  // The placeholder goes as soon as the field has the focus, even while the value is empty.
  if (placeholder) placeholder->node().SetActive(value_.empty() && !IsFocused());
  PlaceCaret();
}

void TextField::PlaceCaret() {
  if (!caret) return;
  const bool blinkOn = std::fmod(Time::RealNow(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  caret->SetActive(IsFocused() && blinkOn);
  if (!text || !IsFocused()) return;

  const Rect box = text->node().LocalRect();
  const float width = value_.empty() ? 0 : text->Layout().size.x;
  // For left-aligned text of size 32 and width 120 in a box from 0, the caret stands at 120 +
  // 1.92.
  const float x = LineStart(text->alignment, box, width) + width + text->fontSize * kCaretGap;
  // The label may be moved or scaled within the field, so the point goes through world space into
  // the field's, where the caret is placed.
  const Vec3 inField = node().ToLocal(text->node().ToWorld({x, box.Center().y, 0}));
  caret->SetLocalPosition(inField.x, inField.y);
}

}  // namespace tavik
