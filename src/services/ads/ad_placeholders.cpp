/*
 * Places and removes ad placeholders, creates the native ad holder on demand and opens a store
 * page through the device.
 */
#include "services/ads/ad_placeholders.h"

#include "engine/assets/http.h"
#include "engine/assets/settings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {

// Closing when nothing is placed does nothing.
void ADManager::Open(bool open, Ref<Node>& placed, const Template& build, Vec3 position) {
  if (open) {
    placed = Instantiate(build, &node());
    placed->SetLocalScale(1);
    placed->SetLocalPosition(position);
  } else if (placed) {
    placed->Destroy();
    placed = nullptr;
  }
}

AppNativeAdManager& AppNativeAdManager::Instance() {
  // The new component sets instance in its OnCreate, which must have run before the return below
  // reads it.
  if (!instance) World::Get().KeptRoot().AddChild("AppNativeAdManager").Add<AppNativeAdManager>();
  return *instance;
}

void AppNativeAdManager::OnCreate() {
  instance = this;
  // A holder made by Instance has no panels, hence the checks.
  if (adNativePanel) adNativePanel->SetActive(false);
  if (adNativePanelLoadFailed) adNativePanelLoadFailed->SetActive(false);
}

void AppNativeAdManager::OpenFakeAds() {
  CurrentPlatform().device->OpenLink(Settings::Text("store.address") + "/store/apps/details?id=" +
                                     Http::Escape(Settings::Text("store.otherAppId")));
}

}  // namespace tavik
