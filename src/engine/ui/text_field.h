#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace tavik {

class Text;

/// A line of text that the player types into. A tap gives it the focus and opens the window's text input;
/// a tap elsewhere, Return or the back key takes the focus away. Backspace removes the last character.
class TextField : public PointerHandler {
 public:
  /// Shows the value; `placeholder` shows while the value is empty.
  Ref<Text> text;
  Ref<Text> placeholder;

  /// A thin graphic, a child of the field, that blinks after the last character while the field has the
  /// focus.
  Ref<Node> caret;

  /// How many characters it takes; 0 is no limit.
  int characterLimit = 0;

  Signal<const std::string&> onValueChanged;
  /// When the focus goes.
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);

  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Blur();

  /// The field that has the focus, or null.
  static TextField* Focused();

  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Update() override;
  void OnDisable() override { Blur(); }

 private:
  void Type(const std::string& typed);
  void EraseLast();
  void Show();
  void PlaceCaret();

  std::string value_;
};

}  // namespace tavik
