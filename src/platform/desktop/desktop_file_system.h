#pragma once

#include <cstdio>
#include <memory>

#include "platform/file_system.h"

namespace tavik {

class DesktopFileSystem : public FileSystem {
 public:
  /// Makes the data folder and holds it against other copies of the game. Throws std::runtime_error when
  /// it cannot.
  DesktopFileSystem(const Path& assets, const Path& data);

  static Path DefaultAssetFolder();  // Beside the program's own folder.
  static Path DefaultDataFolder();

  const Path& AssetFolder() const override { return assetFolder_; }
  const Path& DataFolder() const override { return dataFolder_; }

  bool Exists(const Path& file) const override;
  std::optional<std::string> Read(const Path& path) const override;
  std::vector<Path> List(const Path& folder) const override;

  std::error_code Write(const Path& file, std::string_view bytes) override;
  std::error_code Append(const Path& file, std::string_view bytes) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code Remove(const Path& file) override;

 private:
  Path assetFolder_;
  Path dataFolder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
};

}  // namespace tavik
