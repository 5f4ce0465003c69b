/*
 * Keeps the loaded bundles in a map by lower-case name, each with the nodes noted for it. The map
 * owns the bundles; callers get plain pointers that hold until the bundle is unloaded or replaced.
 * A node can be noted only after the load, as AddObject ignores names that are not in the map.
 */
#include "decor/rooms/room_asset_bundle_manager.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

namespace tavik {
namespace {

std::string KeyOf(std::string_view name) {
  std::string key(name);
  // tolower is undefined for negative values, which a plain char can give for bytes above 127.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

}  // namespace

AssetBundle* RoomAssetBundleManager::GetRoomAssetBundle(std::string_view name) {
  const std::string key = KeyOf(name);
  if (const auto loaded = assetBundleDict_.find(key); loaded != assetBundleDict_.end()) {
    return loaded->second.bundle.get();
  }

  std::unique_ptr<AssetBundle> bundle;
  if (!name.empty()) bundle = AssetBundle::Load(std::string(kFolder) + "/" + key);
  // A failed load is not stored, so the next call tries again; an empty name fails without a load.
  if (!bundle) {
    spdlog::error("Load assetbundle failed : {}", name);
    return nullptr;
  }

  spdlog::info("Load assetbundle sucessful : {}", name);
  return assetBundleDict_.emplace(key, Loaded{std::move(bundle), {}}).first->second.bundle.get();
}

void RoomAssetBundleManager::UnloadRoomAssetBundle(std::string_view name, bool unloadAllObjects) {
  const auto loaded = assetBundleDict_.find(KeyOf(name));
  if (loaded == assetBundleDict_.end()) {
    spdlog::error("Assetbundle not been loaded before : {}", name);
    return;
  }

  // The nodes go while their bundle still lives; erasing the entry then frees it.
  if (unloadAllObjects) {
    for (const Ref<Node>& object : loaded->second.objects) {
      if (object) object->Destroy();
    }
  }
  assetBundleDict_.erase(loaded);
  spdlog::info("Assetbundle has been unloaded : {}", name);
}

void RoomAssetBundleManager::AddObject(std::string_view name, Node& node) {
  if (const auto loaded = assetBundleDict_.find(KeyOf(name)); loaded != assetBundleDict_.end()) {
    loaded->second.objects.push_back(&node);
  }
}

AssetBundle& RoomAssetBundleManager::Adopt(std::string_view name, std::unique_ptr<AssetBundle> bundle) {
  Loaded& loaded = assetBundleDict_[KeyOf(name)];
  // The bundle must not be null. One already under this name is freed, but its list of nodes
  // stays.
  loaded.bundle = std::move(bundle);
  return *loaded.bundle;
}

bool RoomAssetBundleManager::IsLoaded(std::string_view name) const {
  return assetBundleDict_.contains(KeyOf(name));
}

}  // namespace tavik
