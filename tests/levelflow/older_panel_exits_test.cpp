// Every older panel of the card scene is left by its own close button, tapped as a player taps it, and
// leads where its screen says.

#include "core/panels/panel_manager.h"
#include "engine/assets/prefs.h"
#include "engine/ui/graphic.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class OlderPanelExits : public JourneyTest {
 protected:
  void OnTheMap() {
    BootToHome();
    for (int box = 12; box < 500; box += 15) Prefs::SetInt("Box" + std::to_string(box), 1);
    Do("map");
    Wait(3);
  }
};

enum class After { Map, Home };

TEST_F(OlderPanelExits, EachCloseButtonLeavesItsPanelForItsScreen) {
  const struct {
    const char* panel;
    After after;
    const char* frame = "Window";  // what holds the close button
  } exits[] = {
      {"ToolShop2", After::Map},      {"ToolShop", After::Map},     {"QuitLevel", After::Map},
      {"GoldShop", After::Map},       {"Level", After::Map},        {"HardLevel", After::Map},
      {"Pause", After::Map},          {"Help", After::Map},         {"Language", After::Map},
      {"PanelRate", After::Map},      {"Skin", After::Map},         {"PanelLivesShop", After::Map},
      {"Animal", After::Map},         {"FarmCapacity", After::Map}, {"Fail", After::Map},
      {"Gift", After::Map},           {"GiftBonus", After::Map},    {"PanelGiftBonusGet", After::Map},
      {"JokerPack", After::Map},      {"BallCatGift", After::Map},  {"PiggyBank", After::Map},
      {"PiggyBankBonus", After::Map}, {"SaleOff", After::Map},      {"SaleOffBonus", After::Map},
      {"Spin", After::Map, "Stage"},  {"Download", After::Map},     {"MoreGame", After::Map},
      {"Retry", After::Home},
  };
  OnTheMap();
  for (const auto& [panel, after, frame] : exits) {
    SCOPED_TRACE(panel);
    PanelManager::instance->SetCanEnter();
    Do(std::string("panel ") + panel);
    Wait(1);
    ASSERT_EQ(Names(Do("state").at("panels")), Names{panel});

    TapOn(std::string(panel) + "/Body/" + frame + "/Close");
    Wait(1);
    const Json state = Do("state");
    EXPECT_TRUE(state.at("panels").empty());
    EXPECT_TRUE(state.at("popups").empty());
    if (after == After::Home) {
      EXPECT_EQ(state.at("scene"), "HomeDesignScene");
      OnTheMap();
    } else {
      EXPECT_EQ(state.at("scene"), "Game");
      EXPECT_EQ(state.at("group"), "Level");
    }
  }
}

// The shade under a window darkens the screen as the window comes and lightens it as it leaves, the
// toasts' that shrink away and the pause panel's that slides away alike, and is whole again at the next
// entry. It takes the taps all the while.
TEST_F(OlderPanelExits, EachShadeComesAndGoesWithItsWindow) {
  constexpr float kShade = 0.8f;  // as the older panels' builders lay it
  OnTheMap();
  for (const char* panel : {"Help", "Pause", "GoldGet", "BonusGet"}) {
    SCOPED_TRACE(panel);
    const Node& node = *PanelManager::instance->node().Find(panel);
    const Graphic& shade = *node.Get<Graphic>();
    for (int entry = 0; entry < 2; ++entry) {
      PanelManager::instance->SetCanEnter();
      Do(std::string("panel ") + panel);
      RunFrames(2);
      EXPECT_GT(shade.color.a, 0);
      EXPECT_LT(shade.color.a, kShade);
      EXPECT_TRUE(shade.raycastTarget);
      Wait(0.5);
      EXPECT_FLOAT_EQ(shade.color.a, kShade);

      PanelManager::instance->ExitPanel();
      Wait(0.2);
      EXPECT_TRUE(node.IsActive()) << "the window is on its way out";
      EXPECT_LT(shade.color.a, kShade);
      Wait(0.5);
      EXPECT_FALSE(node.IsActive());
    }
  }
}

}  // namespace
}  // namespace tavik
