// The older result windows on the running level: continuing with owned tools, the wheel's prizes, the sale
// that a retry starts, and the texts of the older screens.

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "economy/older/panel_spin.h"
#include "engine/assets/prefs.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/panel_continue.h"
#include "levelflow/older/panel_fail.h"
#include "levelflow/older/result_texts.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class OlderResults : public JourneyTest {
 protected:
  // The ASSERT needs a function returning void, and when it fails it leaves StartLevel alone: the
  // calling test still goes on.
  void StartLevel(int level) {
    BootToHome();
    // Opens every tool, since a status of true would keep it locked.
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level " + std::to_string(level));
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
    Wait(1);
  }
};

TEST_F(OlderResults, ContinuingWithOwnedToolsGivesTheBoardBack) {
  StartLevel(6);
  DataManager::ChangeToolCount(2, 1, "test");
  // The offer lives in static fields, which are set before the panel is entered. Here it is one of
  // tool 2, to be paid from the player's own stock.
  PanelContinue::useTool = true;
  PanelContinue::tool = {0, 0, 1};
  const std::size_t hand = GameManager::instance->handCardList.size();

  Do("panel Continue");
  Wait(1);
  // The board takes no touches while the offer is up. The wait after Use is for it to be given
  // back.
  EXPECT_FALSE(GameManager::instance->canTouch);
  TapOn("Window/Use");
  Wait(3);
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance->canTouch; }, 10));
  EXPECT_TRUE(Panels().empty());
  // One use of tool 2 deals seven cards, and the one that was added is spent.
  EXPECT_EQ(GameManager::instance->handCardList.size(), hand + 7);
  EXPECT_EQ(DataManager::GetToolCount(2), 0);
}

// One or two slots are drawn larger and moved; an offer of three after them finds its slots where they were
// made, side by side, not piled on the places that the smaller offer left.
TEST_F(OlderResults, TheContinueSlotsLieByTheOfferOfEachEntry) {
  StartLevel(6);
  PanelContinue& panel = *PanelManager::instance->node().Find("Continue")->Get<PanelContinue>();
  const auto placeOf = [&panel](int slot) {
    return std::pair{panel.toolGo[slot]->LocalPosition(), panel.toolGo[slot]->LocalScale().x};
  };
  // A slot with a count of 0 is hidden, so {1, 0, 5} shows slots 0 and 2. The first entry has to
  // be an offer of three, since its places are the measure for the last.
  const struct {
    std::array<int, 3> tool;
    std::vector<int> shown;
  } entries[] = {{{1, 1, 5}, {0, 1, 2}}, {{1, 0, 5}, {0, 2}}, {{0, 0, 5}, {2}}, {{1, 1, 5}, {0, 1, 2}}};
  std::array<std::pair<Vec3, float>, 3> made{};
  for (const auto& [tool, shown] : entries) {
    PanelContinue::tool = tool;
    PanelManager::instance->SetCanEnter();
    Do("panel Continue");
    Wait(1);
    // A scale of 0 marks the places as not yet taken. They are recorded at the first entry and
    // never again, so the fourth is held against the layout from before the smaller offers moved
    // the slots.
    if (made[0].second == 0) made = {placeOf(0), placeOf(1), placeOf(2)};
    if (shown.size() == 3) {
      for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(placeOf(slot), made[slot]) << slot;
    } else if (shown.size() == 2) {
      EXPECT_EQ(placeOf(shown[0]), (std::pair{Vec3(-130, -45, 0), 1.3f}));
      EXPECT_EQ(placeOf(shown[1]), (std::pair{Vec3(80, -45, 0), 1.3f}));
    } else {
      EXPECT_EQ(placeOf(shown[0]), (std::pair{Vec3(-25, -45, 0), 1.3f}));
    }
    PanelManager::instance->ExitPanel();
    Wait(1);
  }
}

TEST_F(OlderResults, TheWheelsSixthSectorGivesSevenHandCards) {
  StartLevel(6);
  const std::size_t hand = GameManager::instance->handCardList.size();
  // The tally is static, so it is cleared for the single prize below to be the only one counted.
  PanelContinue::spinBonus = {};
  // The prize is given directly, without opening the wheel or waiting for a spin.
  PanelSpin::Bonus(6);
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance->canTouch; }, 10));
  EXPECT_EQ(GameManager::instance->handCardList.size(), hand + 7);
  EXPECT_EQ(PanelContinue::spinBonus, (std::array<int, 3>{0, 0, 1}));
}

TEST(Wheel, GivesTheMagicWandOnceAnOpening) {
  // True allows the wand to be drawn, as at a fresh opening. Sector 2 is the wand, and once it has
  // come up no later draw may give it. The 400 draws leave it ample room to appear, and a second
  // time would break the count of 1.
  PanelSpin::canSpinTool2 = true;
  int wands = 0;
  for (int draw = 0; draw < 400; ++draw) wands += PanelSpin::DrawSector() == 2;
  EXPECT_EQ(wands, 1);
}

TEST_F(OlderResults, ARetryStartsEachSaleOnceAndNotWithoutAds) {
  BootToHome();
  Do("group Level");
  // The order matters. Stage 75 without ads comes first and must not use up the sale, so the third
  // row still starts it. The fourth repeats the third and gets none, because the sale has been
  // given.
  const struct {
    int stage;
    int noAds;
    bool sale;
  } cases[] = {{29, 0, false}, {75, 1, false}, {75, 0, true}, {75, 0, false}};
  for (const auto [stage, noAds, sale] : cases) {
    Prefs::SetInt("NoAds", noAds);
    DataManager::stage = stage;
    // Lowered before each case, so that a sale started by the row before is not taken for a new
    // one.
    LevelButtonManager::isSale = false;
    PanelFail::StartSales();
    EXPECT_EQ(LevelButtonManager::isSale, sale) << stage << " " << noAds;
  }
  EXPECT_EQ(Prefs::GetInt("ShowGift70"), 1);
  EXPECT_EQ(Prefs::GetInt("SaleTimerHour"), 32);
}

TEST_F(OlderResults, RemindOfTheGoldCardsInTheStoredLanguage) {
  BootToHome();
  Prefs::SetString("Language", "English");
  EXPECT_EQ(ResultTexts::GoldCardReminder(1), "You only left 1 gold card!");
  // Only a count of exactly 1 takes the singular, so zero reads as a plural.
  EXPECT_EQ(ResultTexts::GoldCardReminder(0), "You only left 0 gold cards!");
  Prefs::SetString("Language", "Italian");
  // Italian gets the English sentence, while Korean below has its own, with the number in front.
  EXPECT_EQ(ResultTexts::GoldCardReminder(3), "You only left 3 gold cards!");
  Prefs::SetString("Language", "Korean");
  EXPECT_EQ(ResultTexts::GoldCardReminder(2), "2 금 카드 만 남았습니다.");
}

}  // namespace
}  // namespace tavik
