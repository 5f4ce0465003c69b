/*
 * Fits a text into a label by measuring it character by character. `SetText` passes the text
 * through `StripLengthWithSuffix`, which measures the whole and calls `StripLength` only when it
 * is too wide. Cutting works on decoded characters, so no UTF-8 sequence is split.
 */
#include "core/ui/extensions/suffix_text.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/scene/node.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

float WholeAdvance(const Text& label, char32_t character) {
  // Rounded for each character, so measuring and cutting add up the same whole steps.
  return std::round(label.GetFont().Advance(character, label.fontSize));
}

}  // namespace

void SuffixText::OnCreate() {
  Label = node().Get<Text>();
  if (Label) maxWidth = Label->node().Size().x;
}

float SuffixText::CalculateLengthOfText(const std::string& message) const {
  if (!Label) return 0;
  float width = 0;
  for (const char32_t character : DecodeUtf8(message)) width += WholeAdvance(*Label, character);
  return width;
}

std::string SuffixText::StripLengthWithSuffix(const std::string& input) {
  const float width = CalculateLengthOfText(input);
  spdlog::info("input total length = {}", width);
  if (width <= maxWidth) return input;
  // The suffix's width comes off first, so that text and suffix together keep within `maxWidth`.
  return StripLength(input, maxWidth - CalculateLengthOfText(suffix)) + suffix;
}

std::string SuffixText::StripLength(const std::string& input, float width) {
  const std::u32string characters = DecodeUtf8(input);
  std::size_t count = characters.size();
  float total = 0;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    const float with = total + (Label ? WholeAdvance(*Label, characters[k]) : 0);
    if (with > width) {
      spdlog::info("newLength {},  totalLength {}: ", with, total);
      // With room for 50 and 45 used, a character reaching 53 is nearer and is counted; one
      // reaching 58 isn't. The last one counted is dropped below, so what remains fits either way.
      count = std::abs(with - width) <= std::abs(width - total) ? k + 1 : k;
      break;
    }
    total = with;
  }
  spdlog::info("totalLength {} : ", total);
  // Without this, `count - 1` would wrap round to the largest size and return the whole text.
  if (count == 0) return {};
  return EncodeUtf8(characters.substr(0, count - 1));
}

void SuffixText::SetText(const std::string& text) {
  if (!Label) Label = node().Get<Text>();
  if (Label) Label->SetText(StripLengthWithSuffix(text));
}

}  // namespace tavik::Brisolt::UIExtensions
