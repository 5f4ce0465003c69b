/*
 * Opens the booster shop, unlock, use-tip and quit panels over a bare card scene and checks what
 * each does to coins, tool counts and the panel stack. The panels take their tool from a static
 * toolIndex, so a test sets that first, then enters the panel, taps it by its node path and reads
 * the player's data back. The stack is read through the state command, whose list runs from the
 * oldest panel to the newest. The last test switches the language under open panels and looks for
 * the new words.
 */
#include "levelflow/boosters/booster_panels.h"

#include "core/localization/language.h"
#include "core/panels/panel_manager.h"
#include "engine/assets/prefs.h"
#include "engine/text/font.h"
#include "levelflow/level_flow_test.h"

namespace tavik {
namespace {

class BoosterPanels : public LevelFlowTest {
 protected:
  void SetUp() override {
    StartAt(20);
    InLevel(21);
    PanelManager::instance->canEnterPanel = true;
  }

  // Clears the way with SetCanEnter, since a panel that has just come in can hold the stack's
  // entry and keep the next one out. The wait lets the panel come in before a test taps it. T must
  // be a component on the node that bears the panel type's name, because the result of Get is
  // dereferenced unchecked.
  template <class T>
  T& Enter(PanelType type) {
    PanelManager::instance->SetCanEnter();
    PanelManager::instance->EnterPanel(type);
    Wait(1.2);
    return *PanelManager::instance->node().Find(std::string(PanelTypeName(type)))->Get<T>();
  }

  Json Panels() { return Do("state")["panels"]; }
};

TEST_F(BoosterPanels, TheShopSellsAPack) {
  Player().cointCount = 5000;
  // Taking away the current count brings the tool to zero whatever the player started with, so the
  // 3 below is the pack alone.
  DataManager::ChangeToolCount(2, -DataManager::GetToolCount(2), "test");
  PanelToolShop2::toolIndex = 2;
  const auto& shop = Enter<PanelToolShop2>(PanelType::ToolShop2);
  EXPECT_EQ(shop.priceText[1]->GetText(), "1800");

  TapOn("ToolShop2/Body/Window/Pack1/Buy");
  EXPECT_EQ(Player().cointCount, 3200);
  EXPECT_EQ(DataManager::GetToolCount(2), 3);
  EXPECT_EQ(Panels(), Json::array());
}

// Starts from 95 of the tool, so the pack overshoots the limit: the count stops at 99 while the
// full 47000 is charged.
TEST_F(BoosterPanels, TheShopSendsAPlayerShortOfCoinsToTheCoinShopAndStopsAtTheLimit) {
  Player().cointCount = 100000;
  PanelToolShop2::toolIndex = 5;
  DataManager::ChangeToolCount(5, 95 - DataManager::GetToolCount(5), "test");
  Enter<PanelToolShop2>(PanelType::ToolShop2);
  TapOn("ToolShop2/Body/Window/Pack2/Buy");
  EXPECT_EQ(DataManager::GetToolCount(5), 99);
  EXPECT_EQ(Player().cointCount, 100000 - 47000);

  // At 99 a further purchase is refused: no coins go and the shop stays open, unlike after a sale,
  // which closes it.
  Enter<PanelToolShop2>(PanelType::ToolShop2);
  TapOn("ToolShop2/Body/Window/Pack0/Buy");
  EXPECT_EQ(Player().cointCount, 100000 - 47000);
  EXPECT_EQ(Panels(), Json::array({"ToolShop2"}));

  // With the count back at zero the limit no longer stands in the way, so the 100 coins are what
  // stops this purchase. The coin shop opens on top and the booster shop stays beneath it.
  DataManager::ChangeToolCount(5, -99, "test");
  Player().cointCount = 100;
  TapOn("ToolShop2/Body/Window/Pack0/Buy");
  EXPECT_EQ(DataManager::GetToolCount(5), 0);
  EXPECT_EQ(Panels(), Json::array({"ToolShop2", "GoldShop"}));  // short of coins: on to the coin shop
}

TEST_F(BoosterPanels, TheOneUnitShopPricesByTheVersionFirstInstalled) {
  for (const auto& [version, price] : {std::pair{1.27f, "8"}, {1.31f, "9"}}) {
    Prefs::SetFloat("Version", version);
    PanelToolShop::toolIndex = 0;
    PanelToolShop& shop = *PanelManager::instance->node().Find("ToolShop")->Get<PanelToolShop>();
    // OnEnter is called directly, without the panel manager, because the price is written there.
    // Each stored version therefore needs its own OnEnter, and OnExit closes the round before the
    // next one.
    shop.OnEnter();
    EXPECT_EQ(shop.priceText->GetText(), price) << version;
    shop.OnExit();
  }
}

// A tool status of true means that the unlock is still to come. Opening the panel clears it and
// adds one tool, so Claim only closes the panel; a second grant there would make the count before
// + 2.
TEST_F(BoosterPanels, TheUnlockGrantsTheToolAsItOpens) {
  DataManager::SetToolStatus(1, true);
  const int before = DataManager::GetToolCount(1);
  PanelToolUnLock::toolIndex = 1;
  Enter<PanelToolUnLock>(PanelType::ToolUnLock);
  EXPECT_FALSE(DataManager::GetToolStatus(1));
  EXPECT_EQ(DataManager::GetToolCount(1), before + 1);
  TapOn("ToolUnLock/Body/Window/Claim");
  EXPECT_EQ(Panels(), Json::array());
  EXPECT_EQ(DataManager::GetToolCount(1), before + 1);
}

TEST_F(BoosterPanels, TheUseTipLeavesByItselfAfterASecond) {
  PanelToolUseTip::toolIndex = 4;
  PanelManager::instance->EnterPanel(PanelType::ToolUseTip);
  Wait(0.9);
  EXPECT_EQ(Panels(), Json::array({"ToolUseTip"}));
  // This makes 1.1 seconds in all, so the tip leaves the stack between 0.9 and 1.1. Its node is
  // checked only at 1.7, when it must be inactive too.
  Wait(0.2);
  EXPECT_EQ(Panels(), Json::array());
  Wait(0.6);
  EXPECT_FALSE(PanelManager::instance->node().Find("ToolUseTip")->IsActive());
}

// The booster panels and the quit panel speak the stored language, as every older panel does, each in a
// font that draws its script, and follow a change of it while they are open.
TEST_F(BoosterPanels, TheBoosterAndQuitPanelsFollowTheStoredLanguage) {
  struct Case {
    const char* language;
    const char* font;
    const char* unlockTitle;
    const char* claim;
    const char* wand;
    const char* quitTitle;
    const char* stay;
  };
  const Case cases[] = {
      {"English", "Quicksand", "New Booster!", "Claim", "Magic Wand", "Quit Level?", "Play On"},
      {"German", "Quicksand", "Neuer Booster!", "Abholen", "Zauberstab", "Level verlassen?", "Weiter"},
      {"Arabic", "Noto Sans", "معزز جديد!", "استلم", "العصا السحرية", "ترك المستوى؟", "تابع اللعب"},
      {"Indian", "Noto Sans", "नया बूस्टर!", "लें", "जादुई छड़ी", "स्तर छोड़ें?", "खेलते रहें"},
      {"Japanese", "WenQuanYi Micro Hei", "新しいブースター！", "受け取る", "魔法の杖", "レベルをやめる？",
       "続ける"},
      {"Chinese", "WenQuanYi Micro Hei", "新道具！", "領取", "魔法棒", "離開關卡？", "繼續玩"},
  };
  PanelToolUnLock::toolIndex = 1;
  Enter<PanelToolUnLock>(PanelType::ToolUnLock);
  // The reference is taken once and kept through all the switches, so the open panel has to
  // relabel this same title and change its font in place.
  const Text& title =
      *PanelManager::instance->node().Find("ToolUnLock/Body/Window/Ribbon/Title")->Get<Text>();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.language);
    SwitchLanguage(each.language);
    EXPECT_TRUE(Shows(each.unlockTitle));
    EXPECT_TRUE(Shows(each.claim));
    EXPECT_TRUE(Shows(each.wand));
    EXPECT_EQ(title.font, Font::Get(each.font));
  }

  PanelManager::instance->ExitPanel();
  Wait(1);
  // PanelBase is enough here, as the test looks only for texts and needs no field of the quit
  // panel.
  Enter<PanelBase>(PanelType::QuitLevel);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.language);
    SwitchLanguage(each.language);
    EXPECT_TRUE(Shows(each.quitTitle));
    EXPECT_TRUE(Shows(each.stay));
  }
}

}  // namespace
}  // namespace tavik
