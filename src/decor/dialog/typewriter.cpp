/*
 * Builds the growing texts in one pass: `at` is the next unread byte, `shown` holds what has been
 * taken, and `inColour` tells whether a span is open. Each turn takes at most one tag and then one
 * character if any is left.
 */
#include "decor/dialog/typewriter.h"

#include <cctype>

namespace tavik {
namespace {

constexpr std::string_view kOpeningStart = "<color=#";
constexpr std::size_t kOpeningLength = 15;  // "<color=#" + six hexadecimal digits + ">"
constexpr std::string_view kClosing = "</color>";

/// The length in bytes of the UTF-8 character that begins at `at`; a stray continuation byte counts as one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // The lead byte tells the length: 0xC3 begins two bytes, 0xE2 three and 0xF0 four.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xf0) {
    length = 4;
  } else if (lead >= 0xe0) {
    length = 3;
  } else if (lead >= 0xc0) {
    length = 2;
  }
  // A character cut off by the end of the text must not reach past it.
  return std::min(length, text.size() - at);
}

bool IsOpeningTag(std::string_view text, std::size_t at) {
  if (text.substr(at, kOpeningStart.size()) != kOpeningStart) return false;
  if (at + kOpeningLength >= text.size()) return false;  // it colours nothing
  // Checks the six digits at offsets 8 to 13; offset 14 must then hold the ">".
  for (std::size_t i = at + kOpeningStart.size(); i < at + kOpeningLength - 1; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return text[at + kOpeningLength - 1] == '>';
}

}  // namespace

std::vector<std::string> TypewriterSteps(std::string_view content) {
  std::vector<std::string> steps;
  std::string shown;
  bool inColour = false;
  std::size_t at = 0;

  while (at < content.size()) {
    std::size_t take = 0;
    if (!inColour && IsOpeningTag(content, at)) {
      take = kOpeningLength;
      inColour = true;
    } else if (inColour && content.substr(at, kClosing.size()) == kClosing) {
      take = kClosing.size();
      inColour = false;
    }
    if (at + take < content.size()) take += CharacterLength(content, at + take);

    shown.append(content.substr(at, take));
    at += take;
    // The closing tag goes on a copy only, so `shown` stays open for the next coloured character.
    steps.push_back(inColour ? shown + std::string(kClosing) : shown);
  }
  if (steps.empty()) steps.emplace_back();
  // A span never closed in the content would otherwise end with an added tag.
  steps.back() = std::string(content);
  return steps;
}

}  // namespace tavik
