/*
 * Checks the level cipher against a known OpenSSL result, then its handling of empty text, loose
 * formatting and broken input. Cipher text is written as hex bytes joined by hyphens.
 */
#include <gtest/gtest.h>

#include "play/level/encrypt_data.h"

namespace tavik {
namespace {

constexpr std::string_view kKey = "TestKey1";
constexpr std::string_view kPlain = "<LevelData>é</LevelData>";

// From `openssl enc -des-cbc -K 546573744b657931 -iv 546573744b657931`.
constexpr std::string_view kCipher =
    "04-EE-3E-C9-13-F1-4E-59-32-D0-17-93-D0-C9-C1-F5-"
    "5C-69-18-BA-20-61-54-32-B1-31-7A-78-24-32-17-17";

TEST(LevelCipher, AgreesWithOpenSsl) {
  EXPECT_EQ(EncryptData::EncryptString(kPlain, kKey), kCipher);
  EXPECT_EQ(EncryptData::DecryptString(kCipher, kKey), kPlain);
  // Replaces the leading "04-EE": blanks, a single hex digit, lower case and a final newline must
  // all be accepted.
  EXPECT_EQ(EncryptData::DecryptString(" 4 -ee" + std::string(kCipher.substr(5)) + "\n", kKey), kPlain);
}

TEST(LevelCipher, EmptyTextIsOneBlock) {
  const std::string cipher = EncryptData::EncryptString("", kKey).value();
  // Eight bytes of two digits each, with seven hyphens between them: 23 characters.
  EXPECT_EQ(cipher.size(), 8 * 3 - 1);
  EXPECT_EQ(EncryptData::DecryptString(cipher, kKey), "");
}

TEST(LevelCipher, RefusesBrokenTextAndBadKeys) {
  // Nothing, 1 byte, 8, 17 and 31 bytes. The 8 are a whole block, but its plain text ends in a
  // letter and not in padding.
  for (std::size_t size : {0, 2, 23, 50, 92}) {
    EXPECT_FALSE(EncryptData::DecryptString(kCipher.substr(0, size), kKey)) << size;
  }
  EXPECT_FALSE(EncryptData::DecryptString(kCipher, "OtherKey"));
  EXPECT_FALSE(EncryptData::EncryptString(kPlain, "short"));
}

}  // namespace
}  // namespace tavik
