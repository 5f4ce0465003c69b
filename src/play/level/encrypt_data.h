#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// The cipher of the level files: DES, written as hexadecimal pairs joined by "-" ("3F-A0-07").
// The key has eight characters and is also the initialisation vector. Failures are logged.
class EncryptData {
 public:
  static std::optional<std::string> EncryptString(std::string_view input, std::string_view sKey);

  // A piece that is not a hexadecimal byte is logged and read as 0.
  static std::optional<std::string> DecryptString(std::string_view input, std::string_view sKey);
};

}  // namespace tavik
