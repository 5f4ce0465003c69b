// What the host's purchases give in the card scene, and the windows that show it.

#include "economy/older/older_offers.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"
#include "services/host/system_notify.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class OlderOffers : public JourneyTest {
 protected:
  void OpenCardScene() {
    BootToHome();
    Do("group Level");
    Wait(1);
  }

  // Plays the host's part by calling the scene's notify object directly, with the code as text. No
  // purchase is started, so a test picks any answer it likes. The card scene must be open first,
  // and the extra second lets the resulting window appear.
  void HostAnswers(int code) {
    World::Get().Find("/SystemNotify")->Get<SystemNotify>()->notifyItemBought(std::to_string(code));
    Wait(1);
  }
};

TEST_F(OlderOffers, ABoughtJokerPackIsGrantedOnceAndShown) {
  OpenCardScene();
  const int coins = DataManager::GetGoldCount();
  HostAnswers(17);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 10);
  // Coins are compared with the balance before, but the tool count is absolute: the test relies on
  // a player who starts with none.
  EXPECT_EQ(DataManager::GetToolCount(0), 5);
  EXPECT_EQ(Panels(), std::vector<std::string>{"PanelGiftBonusGet"});
  EXPECT_TRUE(Shows("x10"));
  EXPECT_TRUE(Shows("x5"));

  // Showing the window again gives nothing more.
  TapOn("Window/Close");
  Wait(1);
  // Opens the window by name with no new answer from the host, so a grant tied to showing it would
  // turn up in the two counts below.
  Do("panel PanelGiftBonusGet");
  Wait(1);
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 10);
  EXPECT_EQ(DataManager::GetToolCount(0), 5);
}

TEST_F(OlderOffers, AHostCoinPackShowsItsCoins) {
  OpenCardScene();
  HostAnswers(5);
  EXPECT_EQ(Panels(), std::vector<std::string>{"GoldGet"});
  EXPECT_TRUE(Shows("2000"));
}

TEST_F(OlderOffers, ABigGiftShowsTheGiftJustBought) {
  OpenCardScene();
  HostAnswers(7);
  // The first gift's window has not been closed here, so the second answer arrives on top of it
  // and must replace the amounts shown.
  HostAnswers(8);  // the second gift: 5500 coins and one of each tool
  EXPECT_EQ(Prefs::GetInt("IsBigGiftBought"), 2);
  EXPECT_TRUE(Shows("x5500"));
}

TEST_F(OlderOffers, APiggyBankIsEmptiedIntoTheCoins) {
  OpenCardScene();
  // Both the bank's coins and its open flag are set before the answer, because the end of the test
  // expects both back at zero.
  DataManager::SetPiggyBankGoldCount(45);
  Prefs::SetInt("PiggyBankOpen", 1);
  const int coins = DataManager::GetGoldCount();
  HostAnswers(13);
  ASSERT_EQ(Panels(), std::vector<std::string>{"PiggyBankBonus"});
  TapOn("Window/Collect");
  Wait(0.6);
  EXPECT_EQ(Panels(), std::vector<std::string>{"GoldGet"});
  EXPECT_TRUE(Shows("45"));
  // All 45 coins move: the balance rises by 45 and the bank drops to 0, so nothing is left to
  // collect twice.
  EXPECT_EQ(DataManager::GetGoldCount(), coins + 45);
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 0);
  EXPECT_EQ(Prefs::GetInt("PiggyBankOpen"), 0);
}

TEST_F(OlderOffers, ThePiggyBanksButtonTakesItsOutlineWithItsLook) {
  OpenCardScene();
  const PanelPiggyBank& bank = *PanelManager::instance->node().Find("PiggyBank")->Get<PanelPiggyBank>();
  // Were the two colours equal, the outline check below would pass whichever look was chosen.
  ASSERT_NE(bank.color[0], bank.color[1]);
  const Text& caption = *bank.buttonImage->node().Find("Caption")->Get<Text>();

  const struct {
    int coins;
    int look;
  } banks[] = {{30, 1}, {29, 0}, {60, 1}, {0, 0}};
  for (const auto& [coins, look] : banks) {
    SCOPED_TRACE(coins);
    // The amount is set while the panel is closed, so each opening has to choose the look afresh.
    DataManager::SetPiggyBankGoldCount(coins);
    Do("panel PiggyBank");
    Wait(1);
    EXPECT_EQ(bank.buttonImage->sprite, bank.buttonSprite[look]);
    EXPECT_TRUE(caption.outlineColor == bank.color[look]);
    TapOn("PiggyBank/Body/Window/Close");
    Wait(1);
  }
}

}  // namespace
}  // namespace tavik
