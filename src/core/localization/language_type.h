#pragma once

namespace tavik {

/// The languages of the string table. The values are identifiers, not indexes.
enum class LanguageType {
  UNKNOWN = 0,
  ENGLISH = 53,
  VIETNAMESE = 123,
  FRENCH = 229,
  JAPANESE = 354,
  KOREAN = 487,
  CHINESE = 567,
  DUTCH = 629,
  GERMAN = 765,
  ITALIAN = 834,
  PORTUGUESE = 976,
  RUSSIAN = 1015,
  SPANISH = 1143,
};

}  // namespace tavik
