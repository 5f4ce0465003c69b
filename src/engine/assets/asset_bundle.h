#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tavik {

/// Assets that are loaded and let go together: a description, "rooms/kitchen.json", and the sprites of the
/// art folder of the same path.
class AssetBundle {
 public:
  /// `path` is "rooms/kitchen". Nothing when the description is missing or damaged.
  static std::unique_ptr<AssetBundle> Load(std::string_view path);

  AssetBundle(std::string_view path, nlohmann::json description);
  ~AssetBundle();

  const std::string& Path() const { return path_; }
  const nlohmann::json& Description() const { return *description_; }
  /// The name under which `Sprites` knows one of the bundle's pictures.
  std::string SpritePath(std::string_view sprite) const { return path_ + "/" + std::string(sprite); }

 private:
  std::string path_;
  std::unique_ptr<nlohmann::json> description_;
};

}  // namespace tavik
