#include "levelflow/boosters/booster_panels.h"
#include "core/panels/panel_manager.h"
#include "engine/assets/prefs.h"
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
  DataManager::ChangeToolCount(2, -DataManager::GetToolCount(2), "test");
  PanelToolShop2::toolIndex = 2;
  const auto& shop = Enter<PanelToolShop2>(PanelType::ToolShop2);
  EXPECT_EQ(shop.priceText[1]->GetText(), "1800");

  TapOn("ToolShop2/Body/Window/Pack1/Buy");
  EXPECT_EQ(Player().cointCount, 3200);
  EXPECT_EQ(DataManager::GetToolCount(2), 3);
  EXPECT_EQ(Panels(), Json::array());
}

TEST_F(BoosterPanels, TheShopSendsAPlayerShortOfCoinsToTheCoinShopAndStopsAtTheLimit) {
  Player().cointCount = 100000;
  PanelToolShop2::toolIndex = 5;
  DataManager::ChangeToolCount(5, 95 - DataManager::GetToolCount(5), "test");
  Enter<PanelToolShop2>(PanelType::ToolShop2);
  TapOn("ToolShop2/Body/Window/Pack2/Buy");
  EXPECT_EQ(DataManager::GetToolCount(5), 99);
  EXPECT_EQ(Player().cointCount, 100000 - 47000);

  Enter<PanelToolShop2>(PanelType::ToolShop2);
  TapOn("ToolShop2/Body/Window/Pack0/Buy");
  EXPECT_EQ(Player().cointCount, 100000 - 47000);
  EXPECT_EQ(Panels(), Json::array({"ToolShop2"}));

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
    shop.OnEnter();
    EXPECT_EQ(shop.priceText->GetText(), price) << version;
    shop.OnExit();
  }
}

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
  Wait(0.2);
  EXPECT_EQ(Panels(), Json::array());
  Wait(0.6);
  EXPECT_FALSE(PanelManager::instance->node().Find("ToolUseTip")->IsActive());
}

}  // namespace
}  // namespace tavik
