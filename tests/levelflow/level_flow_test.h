#pragma once

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "engine/scene/world.h"
#include "levelflow/older/main_screen.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "support/journey_test.h"

namespace tavik {

/// The game at home, with a player who has won `lastWon` levels.
class LevelFlowTest : public JourneyTest {
 protected:
  static constexpr int kReturnsBeforeTheAd = 1000;

  void StartAt(int lastWon) {
    BootToHome();
    PlayerData::current.solitaireData.lastLevelPlay = lastWon;
    RemoteConfig::random_show_openAd_after_wingame = kReturnsBeforeTheAd;
    Reports();
  }

  PlayerData& Player() { return PlayerData::current; }

  /// A card scene loaded bare opens on its title, which would press Play by itself: the level that these
  /// tests stand in for has left the title behind.
  static void QuietTitle() {
    World::Get().Find("/Scene/MainScene/Title")->Get<UI_MainSceneAni>()->autoPress = false;
  }

  /// The card scene, with a level controller that has played `level` to this score and these stars.
  GameManager& InLevel(int level, int score = 0, int stars = 0) {
    World::Get().LoadSceneNow("Game");
    QuietTitle();
    DataManager::stage = level;
    GameManager& game = World::Get().Find("/SolitaireManager")->AddChild("Level").Add<GameManager>();
    game.currentScore = score;
    game.currentStarCount = stars;
    return game;
  }

  template <class T>
  Ref<T> Top() {
    const auto& stack = PopupSystem::Instance().popupInfoStack;
    return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().instance.Get());
  }

  /// A full-screen test ad, not the banners.
  bool CloseAdIfShown() {
    Wait(0.1);
    const Node* close = World::Get().Find("/Sandbox/Canvas/Sheets/TestAd/Close");
    const bool shown = close && close->IsActiveInHierarchy();
    if (shown) TapOn("TestAd/Close");
    return shown;
  }

  /// Whether the returns from a level have been counted for the app-open ad, which waits for many of them.
  bool ReturnsCounted(int returns) {
    const AdvertisementManager& ads = AdvertisementManager::Instance();
    return ads.isBackHome_WhenGamePlay && ads.random_show_openAd_after_wingame == returns;
  }

  /// Lets a rewarded test ad pay, and closes it.
  void WatchVideo() {
    Wait(3.5);
    TapOn("TestAd/Close");
    Wait(0.5);
  }

  void TapOutside() {
    Tap({20, 200});
    Wait(0.4);
  }

  bool Reaches(const std::string& path) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(targets, [&](const Json& target) { return target.at("path") == path; });
  }

  std::string Scene() { return Do("state").at("scene"); }

  /// Whether a report since the last time holds all of these.
  bool ReportsHave(std::initializer_list<std::string> parts) {
    const Names lines = Reports();
    return std::ranges::any_of(lines, [&](const std::string& line) {
      return std::ranges::all_of(parts,
                                 [&](const std::string& part) { return line.find(part) != line.npos; });
    });
  }
};

}  // namespace tavik
