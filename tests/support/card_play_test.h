#pragma once

// A level in play, started from the home as a player starts it, whose cards are tapped through the real
// input path.

#include <cstdlib>
#include <string>

#include "core/store/data_manager.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {

class CardPlayTest : public JourneyTest {
 protected:
  GameManager& Game() { return *GameManager::instance; }

  void StartLevel(int level) {
    BootToHome();
    EnterLevel(level);
  }

  /// Plays a level from where the game stands. The tools are owned already, so that no unlock panel
  /// waits for a tap.
  void EnterLevel(int level) {
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30))
        << level;
    Wait(0.5);
    CloseTestAd();
  }

  /// From level 10 on, a later launch shows the app-open ad, and a board left alone the inactivity one.
  void CloseTestAd() {
    const Node* ad = World::Get().Find("/Sandbox/Canvas/Sheets/TestAd/Close");
    if (ad && ad->IsActiveInHierarchy()) TapOn("TestAd/Close");
  }

  /// Taps a node through the real input path, where a tap reaches it.
  bool TapOn(const Node& node) {
    const auto point = Picker().PointThatHits(node);
    if (!point) return false;
    Tap(Screen::ToWindow(*point, platform.window.Size()));
    return true;
  }
  using JourneyTest::TapOn;

  /// Frees a table card by taking the cards over it off the board.
  void Uncover(const Ref<Card>& wanted) {
    auto& table = Game().tableCardList;
    for (auto it = table.begin(); it != table.end();) {
      const Card& other = **it;
      const bool over =
          other.x > wanted->x && std::abs(other.y - wanted->y) <= 1 && std::abs(other.z - wanted->z) <= 1;
      if (!over) {
        ++it;
        continue;
      }
      GameManager::map.Set(other.x, other.y, other.z, 0);
      Game().RecycleCard(**it);
      it = table.erase(it);
    }
    wanted->SetSelfPressed(0);
    Wait(0.5);
  }

  /// Lets a move play out, until the board takes taps again or the level is over.
  void Settle(double seconds = 2) {
    Wait(seconds);
    WaitUntil([this] { return Game().canTouch || Game().isGameOver; }, 10);
  }
};

}  // namespace tavik
