#include "app/connections.h"

#include "core/core_signals.h"
#include "decor/collection/collection_view.h"
#include "decor/collection/tab_group.h"
#include "engine/scene/world.h"
#include "levelflow/boosters/booster_panels.h"
#include "levelflow/map/level_button_manager.h"
#include "play/tips/tip_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

void ConnectAnalytics(const Object* owner) {
  CoreSignals::coinTracking.Connect(owner, TrackingClass::CoinTracking);
  CoreSignals::boosterTracking.Connect(owner, TrackingClass::BoosterTracking);
  CoreSignals::analyticsEvent.Connect(owner, [](const std::string& name) { LogAnalyticsEvent(name); });
  CoreSignals::loadingStarted.Connect(owner, [] { ReportStep(LoadingStep::Start_Loading); });
  CoreSignals::loadingFinished.Connect(owner, [] {
    ReportStep(LoadingStep::Finish_Loading);
    ReportStep(TutorialStep::Start_Tutorial_Story);
  });
}

void ConnectBanners(const Object* owner) {
  using Rectangle = AppBannerRectangleAdManager;
  CoreSignals::showBannerRectangle.Connect(owner, [] { Rectangle::Instance().ShowBannerRectangle(); });
  CoreSignals::hideBannerRectangle.Connect(owner, [] { Rectangle::Instance().HideBannerRectangle(); });
  CoreSignals::showBanner.Connect(
      owner, [](const std::string& who) { AdvertisementManager::Instance().ShowBanner(who); });
  CoreSignals::hideBanner.Connect(owner, [] { AdvertisementManager::Instance().HideBanner(); });
}

// Each time the card scene shows its level map, the map may open one panel.
void ConnectLevelMap(const Object* owner) {
  CoreSignals::levelMapShown.Connect(owner, [] {
    if (LevelButtonManager::instance) LevelButtonManager::instance->Next();
  });
}

// The store's developer button chooses the tool that the older tool-unlock panel shows.
void ConnectToolUnlock(const Object* owner) {
  CoreSignals::toolUnlockPanelIndex.Connect(owner, [](int tool) { PanelToolUnLock::toolIndex = tool; });
}

// The card-skin tip of the card scene opens the collection on one tab and points at the skin it gave.
void ConnectSkinTip(const Object* owner) {
  TipManager::showTipSkinCard.Connect(owner, [](PopupBase& popup, int tab) {
    auto* collection = dynamic_cast<CollectionView*>(&popup);
    if (!collection || !collection->tabGroup) return;
    collection->tabGroup->SelectTab(tab);
    collection->tabGroup->ShowTipSkinCard();
  });
}

}  // namespace

void ConnectLayers() {
  const Object* owner = &World::Get().KeptRoot();
  ConnectAnalytics(owner);
  ConnectBanners(owner);
  ConnectLevelMap(owner);
  ConnectToolUnlock(owner);
  ConnectSkinTip(owner);
  SecondAnalyticsActivator::Activate();
}

}  // namespace tavik
