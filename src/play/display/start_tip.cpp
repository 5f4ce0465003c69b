/*
 * Drops a banner with the level's goal in from above and later sends it off again, each on its own
 * event. The goal picks one of three slots. The ads change with the banner: the rectangle replaces
 * the normal banner ad on landing, and leaving turns that round.
 */
#include "play/display/start_tip.h"

#include <fmt/format.h>

#include "core/localization/language_order.h"
#include "engine/tween/tweens.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/rectangle_banner.h"

namespace tavik {
namespace {

constexpr float kDropTime = 0.7f;
constexpr Vec3 kLandingPunch{0, 10, 0};
constexpr float kLandingPunchTime = 0.5f;
constexpr int kLandingVibrato = 4;
constexpr float kLeaveTime = 0.5f;

}  // namespace

void StartTip::OnCreate() {
  PlayEvents::showStartTip.Connect(this, [this](int count) { ShowStartTip(count); });
  PlayEvents::hideStartTip.Connect(this, [this] { HideStartTip(); });
}

std::string StartTip::GoalText(int targetCombo) {
  return fmt::format("Collect {} cards in a row.", targetCombo);
}

int StartTip::TextIndex() {
  // Passes just the first `kTextCount` languages, because `textValue` has no entry for a later
  // one. `kLanguageOrder` needs at least that many.
  const std::span<const std::string_view> known(kLanguageOrder.data(), kTextCount);
  return LanguageIndex(known);
}

void StartTip::ShowStartTip(int /*count*/) {
  const GameManager& game = *GameManager::instance;
  const bool blue = game.blueCardCount > 0;
  // Blue cards go before a combo: a level with 2 blue cards and a combo target of 5 shows the blue
  // slot alone.
  const bool combo = !blue && game.targetCombo > 0;
  blueSlot->SetActive(blue);
  comboSlot->SetActive(combo);
  normalSlot->SetActive(!blue && !combo);

  textValue.fill(GoalText(game.targetCombo));
  comboText->SetText(textValue[TextIndex()]);

  Node& banner = node();
  // A leaving move may still be running, and two moves would pull the banner in different
  // directions.
  KillTweens(banner);
  banner.SetLocalPosition({0, kOffScreenY, 0});
  TweenLocalMove(banner, {0, 0, 0}, kDropTime).Ease(Ease::OutQuad).OnComplete([&banner] {
    TweenPunchPosition(banner, kLandingPunch, kLandingPunchTime, kLandingVibrato, 1);
    AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
    AdvertisementManager::Instance().HideBanner();
  });
}

void StartTip::HideStartTip() {
  Node& banner = node();
  KillTweens(banner);
  TweenLocalMove(banner, {0, kGoneY, 0}, kLeaveTime).Ease(Ease::InBack);
  AppBannerRectangleAdManager::Instance().HideBannerRectangle();
  AdvertisementManager::Instance().ShowBanner("HideStartTip");
}

}  // namespace tavik
