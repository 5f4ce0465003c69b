#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavik {

/// The two folders of the game. Game code uses `Resources` and `Files`, which stand on this.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  /// The read-only files shipped with the program.
  virtual const Path& AssetFolder() const = 0;
  /// The player's files.
  virtual const Path& DataFolder() const = 0;

  virtual bool Exists(const Path& file) const = 0;
  virtual std::optional<std::string> Read(const Path& file) const = 0;
  /// Every file below the folder, relative to it and sorted.
  virtual std::vector<Path> List(const Path& folder) const = 0;

  /// Leaves either the old or the new file whole, whatever happens. Makes missing folders.
  virtual std::error_code Write(const Path& file, std::string_view bytes) = 0;
  virtual std::error_code Append(const Path& file, std::string_view bytes) = 0;
  virtual std::error_code Rename(const Path& from, const Path& to) = 0;
  virtual std::error_code Remove(const Path& file) = 0;
};

}  // namespace tavik
