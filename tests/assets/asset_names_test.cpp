/*
 * Plays through popups, panels, scene groups and two won levels, and fails for each asset name
 * that a loader was asked for and did not find. Visited takes the misses gathered since the last
 * take and files them under the step just made, so a step that forgot to call it would pass its
 * misses on to the next one. The first test proves that misses are noted at all, without which an
 * empty result would mean nothing.
 */
#include <gmock/gmock.h>

#include "core/loading/solitaire_scene_manager.h"
#include "core/localization/custom_localization.h"
#include "core/panels/panel_manager.h"
#include "core/panels/panel_type.h"
#include "core/popups/popup_system.h"
#include "core/popups/popup_type.h"
#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

/// Walks every screen that the driver can open, and gathers the names that the loaders did not find.
class AssetNames : public PlayJourney {
 protected:
  void Visited(const std::string& where) {
    for (const std::string& miss : AssetMisses::Take()) missesBy[miss].push_back(where);
  }

  void OpenEveryPopup() {
    std::vector<PopupType> types;
    for (const auto& [type, made] : PopupSystem::Instance().popupTable) types.push_back(type);
    for (PopupType type : types) {
      const std::string name(PopupTypeName(type));
      Do("popup " + name);
      Wait(1.5);
      // Closed before Visited, so that names asked for on the way out count for this popup too.
      PopupSystem::Instance().CloseAllPopupsImmediately();
      Wait(0.5);
      Visited(name);
    }
    std::printf("popups %zu\n", types.size());
  }

  void EnterEveryPanel() {
    if (!PanelManager::instance) return;
    int entered = 0;
    // SaleOffBonus is the upper bound, so a panel type with a higher value would not be walked.
    for (int type = 0; type <= static_cast<int>(PanelType::SaleOffBonus); ++type) {
      const std::string name(PanelTypeName(PanelType{type}));
      // Types that have no node under the manager are passed over and not counted.
      if (!PanelManager::instance->node().Find(name)) continue;
      ++entered;
      Do("panel " + name);
      Wait(1.5);
      PanelManager::instance->OnLoadScene();
      Wait(0.5);
      Visited(name);
    }
    std::printf("panels %d\n", entered);
  }

  // Needs a live SolitaireSceneManager, as its instance is used unchecked.
  void ShowGroup(SceneType group) {
    SolitaireSceneManager::instance->LoadScene(SolitaireSceneManager::instance->nowScene, group);
    Wait(2);
    Visited(fmt::format("group {}", static_cast<int>(group)));
  }

  void WinLevel(int level) {
    // Read once and shared by later calls; a level without winning lines makes at() throw.
    static const auto lines = ReadWinningLines();
    StartLevel(level);
    for (const std::string& tap : lines.at(level).taps) PlayTap(tap);
    Wait(12);
    Visited("level " + std::to_string(level));
  }

  std::map<std::string, std::vector<std::string>> missesBy;
};

TEST_F(AssetNames, TheLoadersNoteWhatTheyLack) {
  BootToHome();
  // Drops what the boot missed, so that the list below holds only the three lookups.
  AssetMisses::Take();
  EXPECT_FALSE(Sprites::Find("ui/no_such_sprite"));
  EXPECT_FALSE(Resources::Exists("sound/NoSuchSound"));
  EXPECT_FALSE(CustomLocalization::Get("NO_SUCH_KEY"));
  // The names come back sorted, not in the order asked: the sprite was looked up first, yet the
  // file leads.
  EXPECT_THAT(AssetMisses::Take(),
              testing::ElementsAre("file sound/NoSuchSound", "sprite ui/no_such_sprite", "text NO_SUCH_KEY"));
}

TEST_F(AssetNames, EveryNameThatTheScreensAskForIsAmongTheAssets) {
  BootToHome();
  Visited("boot and home");
  OpenEveryPopup();
  WinLevel(2);
  EnterEveryPanel();
  ShowGroup(SceneType::Level);
  ShowGroup(SceneType::Feed);
  ShowGroup(SceneType::Main);
  WinLevel(3);

  // ADD_FAILURE does not stop the test, so one run lists every missing name with all its places.
  for (const auto& [miss, where] : missesBy) {
    std::string places;
    for (const std::string& place : where) places += " " + place;
    ADD_FAILURE() << miss << " in" << places;
  }
}

}  // namespace
}  // namespace tavik
