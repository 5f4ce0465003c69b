#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/loading/solitaire_scene_manager.h"
#include "core/localization/custom_localization.h"
#include "core/panels/panel_manager.h"
#include "core/panels/panel_type.h"
#include "core/popups/popup_system.h"
#include "core/popups/popup_type.h"
#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "levelflow/farm/farm_tables.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

using Findings = std::map<std::string, std::set<std::string>>;  // What, and on which screens.

/// Walks every screen that the driver can open. On each it gathers the names that the loaders did not find,
/// and the labels that reach out of their boxes although they may shrink.
class Screens : public PlayJourney {
 protected:
  void Look(const std::string& where) {
    for (const std::string& miss : AssetMisses::Take()) misses[miss].insert(where);

    for (const DrawItem& item : DrawOrder()) {
      const auto* label = dynamic_cast<const Text*>(item.drawable);
      if (!label || label->PlainText().empty() || item.alpha * label->color.a <= 0) continue;
      ++labelsLookedAt;
      if (!label->Overflows()) continue;
      const TextLayout& layout = label->Layout();
      const std::string found =
          fmt::format("{} \"{}\": {:.0f}x{:.0f} at size {:.0f} in a box of {:.0f}x{:.0f}",
                      label->node().Path(), label->PlainText(), layout.size.x, layout.size.y, layout.fontSize,
                      label->node().LocalRect().Size().x, label->node().LocalRect().Size().y);
      overflows[found].insert(where);
    }
  }

  void OpenEveryPopup() {
    std::vector<PopupType> types;
    for (const auto& [type, made] : PopupSystem::Instance().popupTable) types.push_back(type);
    for (PopupType type : types) {
      const std::string name(PopupTypeName(type));
      Do("popup " + name);
      Wait(1.5);
      Look(name);
      PopupSystem::Instance().CloseAllPopupsImmediately();
      Wait(0.5);
    }
  }

  void EnterEveryPanel() {
    if (!PanelManager::instance) return;
    for (int type = 0; type <= static_cast<int>(PanelType::SaleOffBonus); ++type) {
      const std::string name(PanelTypeName(PanelType{type}));
      if (!PanelManager::instance->node().Find(name)) continue;
      Do("panel " + name);
      Wait(1.5);
      Look(name);
      PanelManager::instance->OnLoadScene();
      Wait(0.5);
    }
  }

  void ShowGroup(SceneType group) {
    SolitaireSceneManager::instance->LoadScene(SolitaireSceneManager::instance->nowScene, group);
    Wait(2);
    Look(fmt::format("group {}", static_cast<int>(group)));
  }

  /// Looks after each tap too, so that a tutorial's tips and the praise of a combo are seen.
  void WinLevel(int level) {
    static const auto lines = ReadWinningLines();
    StartLevel(level);
    const std::string name = fmt::format("level {}", level);
    Look(name);
    int taps = 0;
    for (const std::string& tap : lines.at(level).taps) {
      PlayTap(tap);
      Look(fmt::format("{} after tap {}", name, ++taps));
    }
    Wait(3);
    Look(name + " won");
    Wait(9);
    Look(name + " after its win");
  }

  /// The farm bare, then with one animal of each kind walking about.
  void ShowMapAndFarm() {
    Do("map");
    Wait(3);
    Look("map");
    Do("group Feed");
    Wait(3);
    Look("farm");
    Do(fmt::format("pref FarmCapacity {}", Farm::kKindCount));
    for (int kind = 0; kind < Farm::kKindCount; ++kind) Do(fmt::format("pref Animal{}Count 1", kind));
    Do("home");  // the farm puts its animals out when the card scene loads
    Wait(1);
    Do("map");
    Wait(3);
    Do("group Feed");
    Wait(4);
    Look("farm with its animals");
    const Node* farm = World::Get().Find("/Scene/FeedScene/Farm");
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->ChildCount(), Farm::kKindCount) << "one animal of each kind";
  }

  /// Each room bare and finished, the rooms before it finished, as a player's record would hold them.
  void ShowEveryRoom() {
    Do("home");  // whose table of rooms the catalog reads
    Wait(2);
    const Json rooms = Catalog().at("rooms");
    ASSERT_FALSE(rooms.empty());
    Json unlocked = Json::array();
    for (const Json& room : rooms) {
      const int id = room.at("id");
      const auto bundle = Resources::LoadJson("rooms/" + room.at("bundle").get<std::string>() + ".json");
      Json bought = Json::array();
      for (const auto& item : bundle.at("room").at("items"))
        bought.push_back({{"id", item.at("id")}, {"variantIndex", 0}, {"variantUnlockedBits", 1}});
      for (const Json& items : {Json::array(), bought}) {
        Json open = unlocked;
        open.push_back({{"roomId", id}, {"enterTimeCount", 3}, {"boughtItemData", items}});
        const Json record = {{"homeDesignData", {{"currentRoomId", id}, {"unlockedRoomData", open}}}};
        Do("player " + record.dump());
        Do("home");
        Wait(2.5);
        Look(fmt::format("room {} {}", id, items.empty() ? "bare" : "finished"));
      }
      unlocked.push_back({{"roomId", id}, {"enterTimeCount", 3}, {"boughtItemData", bought}});
    }
  }

  void PlayLevel2() {
    Do("level 2");
    WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30);
    Wait(1);
  }

  /// What the game has. Counting its sprites looks one past the last, which is no miss of a screen's.
  Json Catalog() {
    const Json catalog = Do("catalog");
    AssetMisses::Take();
    return catalog;
  }

  /// Level 2 on every play background and with every card back.
  void PlayInEveryThemeAndSkin() {
    const Json catalog = Catalog();
    const int themes = catalog.at("themes");
    Json owned = Json::array();
    for (int theme = 0; theme < themes; ++theme) owned.push_back({{"themeId", theme}});
    for (int theme = 0; theme < themes; ++theme) {
      const Json record = {
          {"collectionData", {{"currentThemeSelected", theme}, {"themeCollectionData", owned}}}};
      Do("player " + record.dump());
      PlayLevel2();
      Look(fmt::format("theme {}", theme));
    }
    for (int skin = 0; skin < catalog.at("skins").get<int>(); ++skin) {
      Do(fmt::format("pref CardSkin {}", skin));
      PlayLevel2();
      Look(fmt::format("card back {}", skin));
    }
  }

  void Walk() {
    BootToHome();
    Look("home");
    OpenEveryPopup();
    WinLevel(2);
    EnterEveryPanel();
    ShowGroup(SceneType::Level);
    ShowGroup(SceneType::Feed);
    ShowGroup(SceneType::Main);
    WinLevel(3);
    Do("home");
    Wait(3);
    Look("home again");
    OpenEveryPopup();
    ShowMapAndFarm();
    ShowEveryRoom();
    PlayInEveryThemeAndSkin();
    // The levels whose tutorials show tips and new tools; level 34's tip waits for a press.
    WinLevel(1);
    WinLevel(17);
    StartLevel(34);
    Look("level 34");
    Wait(2);
    Look("level 34's tip");
  }

  static void ExpectNone(const Findings& findings) {
    for (const auto& [what, where] : findings) {
      ADD_FAILURE() << what << " on " << fmt::format("{}", fmt::join(where, ", "));
    }
  }

  Findings misses;
  Findings overflows;
  int labelsLookedAt = 0;
};

TEST_F(Screens, TheLoadersNoteWhatTheyLack) {
  BootToHome();
  AssetMisses::Take();
  EXPECT_FALSE(Sprites::Find("ui/no_such_sprite"));
  EXPECT_FALSE(Resources::Exists("sound/NoSuchSound"));
  EXPECT_FALSE(CustomLocalization::Get("NO_SUCH_KEY"));
  EXPECT_THAT(AssetMisses::Take(),
              testing::ElementsAre("file sound/NoSuchSound", "sprite ui/no_such_sprite", "text NO_SUCH_KEY"));
}

TEST_F(Screens, AskForNoSoundSpriteAnimationOrTextThatIsMissing) {
  Walk();
  ExpectNone(misses);
}

TEST_F(Screens, ShowEveryLabelWithinItsBox) {
  Walk();
  EXPECT_GT(labelsLookedAt, 100) << "the walk saw the screens";
  ExpectNone(overflows);
}

}  // namespace
}  // namespace tavik
