/*
 * Caches the bundle's pointer but asks the manager again once the name is no longer loaded there,
 * since an unload made directly through the manager leaves the cached pointer dangling.
 */
#include "decor/rooms/room_data.h"

#include "decor/rooms/room_asset_bundle_manager.h"

namespace tavik {

AssetBundle* RoomData::GetAssetBundle() {
  if (!assetBundle_ || !RoomAssetBundleManager::Instance().IsLoaded(assetBundleName)) {
    assetBundle_ = RoomAssetBundleManager::Instance().GetRoomAssetBundle(assetBundleName);
  }
  return assetBundle_;
}

void RoomData::UnloadAssetBundle(bool unloadAllObjects) {
  RoomAssetBundleManager::Instance().UnloadRoomAssetBundle(assetBundleName, unloadAllObjects);
  assetBundle_ = nullptr;
}

}  // namespace tavik
