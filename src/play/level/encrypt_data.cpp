/*
 * Turns text into DES cipher text written as hexadecimal pairs, and back, and gives nullopt when
 * the key has the wrong length or decryption fails. Both directions first build a key block;
 * decryption then splits the text at the dashes, trims and parses each piece, and hands the bytes
 * to DES. Nothing is kept between calls.
 */
#include "play/level/encrypt_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/des.h"

namespace tavik {
namespace {

std::optional<des::Block> KeyBlock(std::string_view key) {
  des::Block block;
  if (key.size() != block.size()) {
    spdlog::error("The level key must have {} characters, not {}", block.size(), key.size());
    return std::nullopt;
  }
  std::ranges::copy(key, block.begin());
  return block;
}

// Blanks alone come out as an empty text: the prefix cut is capped at the length, and
// find_last_not_of then gives npos, which wraps to 0 when 1 is added.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::uint8_t ParseByte(std::string_view piece) {
  std::uint8_t byte = 0;
  const char* end = piece.data() + piece.size();
  const auto [stop, error] = std::from_chars(piece.data(), end, byte, 16);
  // Parsing must reach the end of the piece, or "3G" would read as 3. An empty piece and one above
  // FF, such as "1FF", fail by the error code.
  if (error == std::errc() && stop == end) return byte;

  // A byte that does not parse keeps the value it was made with.
  constexpr std::uint8_t kUnreadByte = 0;
  spdlog::error("The cipher piece \"{}\" is not a hexadecimal byte; the byte keeps its value {}", piece,
                kUnreadByte);
  return kUnreadByte;
}

des::Bytes ParseBytes(std::string_view text) {
  des::Bytes bytes;
  // The <= keeps an empty last piece: "3F-" makes two bytes, 3F and 0, and an empty text makes
  // one.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('-', start), text.size());
    bytes.push_back(ParseByte(Trim(text.substr(start, end - start))));
    start = end + 1;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> EncryptData::EncryptString(std::string_view input, std::string_view sKey) {
  const auto key = KeyBlock(sKey);
  if (!key) return std::nullopt;

  const des::Bytes cipher = des::Encrypt(des::Bytes(input.begin(), input.end()), *key, *key);
  return fmt::format("{:02X}", fmt::join(cipher, "-"));
}

std::optional<std::string> EncryptData::DecryptString(std::string_view input, std::string_view sKey) {
  const auto key = KeyBlock(sKey);
  if (!key) return std::nullopt;

  const auto plain = des::Decrypt(ParseBytes(input), *key, *key);
  if (!plain) {
    spdlog::error("The cipher text is cut off, garbled or made with another key");
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}

}  // namespace tavik
