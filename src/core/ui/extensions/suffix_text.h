#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tavik {
class Text;
}

namespace tavik::Brisolt::UIExtensions {

/// A label that cuts a text too wide for it and ends it with a suffix.
class SuffixText : public Component {
 public:
  float maxWidth = 0;
  std::string suffix = "...";
  Ref<tavik::Text> Label;

  /// Takes its own label, and that label's width as `maxWidth`.
  void OnCreate() override;

  void SetText(const std::string& text);

  /// The text as it stands when it fits, else cut to leave room for the suffix, with the suffix.
  std::string StripLengthWithSuffix(const std::string& input);

  /// About as much of the text as `width` holds: the cut falls on the nearer side of the character that
  /// overflows, and then one character more goes.
  std::string StripLength(const std::string& input, float width);

  /// The sum of the whole advances of the characters at the label's font size.
  float CalculateLengthOfText(const std::string& message) const;
};

}  // namespace tavik::Brisolt::UIExtensions
