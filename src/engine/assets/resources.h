#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tavik {

/// An asset is missing or damaged. The message names it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The files shipped with the game. A path is written from the asset folder, in any letter case, with or
/// without its extension: "sound/PickHandCard". The plain forms throw `AssetError` when there is no such
/// file.
class Resources {
 public:
  static bool Exists(std::string_view path) { return TryLocate(path).has_value(); }

  /// The file's bytes, whether or not they are text.
  static std::string LoadText(std::string_view path);
  static std::optional<std::string> TryLoadText(std::string_view path);
  static nlohmann::json LoadJson(std::string_view path);

  /// Where the file lies, for a library that opens it by itself.
  static std::filesystem::path Locate(std::string_view path);
  static std::optional<std::filesystem::path> TryLocate(std::string_view path);

  /// The paths of the files below a folder, sorted, with their extensions.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace tavik
