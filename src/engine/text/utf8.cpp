/*
 * Converts between UTF-8 and code points. Decoding never fails: malformed input turns into
 * replacement characters.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace tavik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: 0xE2 has three. A single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not removed, so it gets read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }

  // Rejects longer forms than needed: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t code : text) {
    // For 0x20AC this is 2, giving 0xE2 0x82 0xAC.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadBits[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return bytes;
}

}  // namespace tavik
