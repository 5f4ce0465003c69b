#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utility/singleton.h"
#include "engine/assets/asset_bundle.h"
#include "engine/scene/node.h"

namespace tavik {

/// The room bundles that are loaded, by name. A name is here exactly while its bundle is loaded.
class RoomAssetBundleManager : public Singleton<RoomAssetBundleManager> {
 public:
  /// Where the bundles lie among the shipped files.
  static constexpr std::string_view kFolder = "rooms";

  /// Loads a bundle once; null when its file is missing or damaged. Names ignore letter case.
  AssetBundle* GetRoomAssetBundle(std::string_view name);

  /// With `unloadAllObjects`, the nodes made from the bundle go too.
  void UnloadRoomAssetBundle(std::string_view name, bool unloadAllObjects);

  /// Notes a node made from a loaded bundle.
  void AddObject(std::string_view name, Node& node);

  bool IsLoaded(std::string_view name) const;

  /// Takes a bundle made in memory as the one of that name, as if it had been loaded.
  AssetBundle& Adopt(std::string_view name, std::unique_ptr<AssetBundle> bundle);

 private:
  struct Loaded {
    std::unique_ptr<AssetBundle> bundle;
    std::vector<Ref<Node>> objects;
  };

  std::map<std::string, Loaded> assetBundleDict_;
};

}  // namespace tavik
