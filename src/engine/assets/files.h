#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

/// The player's data folder. A name is a path inside it, such as "Music/waltz.mp3"; one that would leave the
/// folder is refused. Failures are logged.
class Files {
 public:
  static bool Exists(std::string_view name);
  /// Nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(std::string_view name);
  /// The names of the files below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  /// A kill or a full disk leaves the old or the new file whole. Makes missing folders.
  static bool Write(std::string_view name, std::string_view bytes);
  static bool Rename(std::string_view from, std::string_view to);
  static bool Delete(std::string_view name);
  /// Moves a damaged file to the first free name of "NAME.damaged-1", "NAME.damaged-2" and so on.
  static bool KeepAside(std::string_view name);

  /// Where the file lies; nothing for a name that is refused.
  static std::optional<std::filesystem::path> Locate(std::string_view name);
};

}  // namespace tavik
