// A tap on the board while the cards are being dealt ends the deal at once.

#include <gmock/gmock.h>

#include "core/store/data_manager.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "support/card_play_test.h"

namespace tavik {
namespace {

class DealSkip : public CardPlayTest {
 protected:
  static constexpr Vec2 kBoardMiddle{360, 520};
};

// Level 40 deals a few dozen table cards and two boss jokers, so its deal lasts long enough to be cut short.
TEST_F(DealSkip, EveryCardLandsAtOnceTheCountsAreTrueAndTheLevelStartsOnce) {
  BootToHome();
  Do("ads empty");
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  Do("level 40");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->isTableAni; }, 30));
  Wait(0.3);
  ASSERT_TRUE(Game().isTableAni);
  ASSERT_GT(Game().bossCardList.size(), 0u);

  Tap(kBoardMiddle);
  EXPECT_FALSE(Game().isTableAni);
  for (const Ref<Card>& card : Game().tableCardList) {
    EXPECT_LT(glm::length(card->node().LocalPosition() - card->endPos), 1e-3f) << NameOf(card->cardType);
  }
  for (const Ref<Card>& card : Game().bossCardList) EXPECT_FLOAT_EQ(card->node().LocalScale().x, 1);
  const GameUIManager& display = *GameUIManager::instance;
  EXPECT_EQ(display.handCardCount->handCount->GetText(), std::to_string(Game().handCardList.size()));
  EXPECT_EQ(display.bossCardCount->bossCount->GetText(), std::to_string(Game().bossCardList.size()));

  // The deal's own end comes later and must not start the level a second time.
  ASSERT_TRUE(WaitUntil([this] { return Game().canTouch; }, 15));
  Wait(3);
  EXPECT_EQ(Game().usedCardList.size(), 1u) << "one first draw";
  EXPECT_EQ(Game().handCardList.size() + 1, static_cast<std::size_t>(Game().handCardCount));
  EXPECT_EQ(display.handCardCount->handCount->GetText(), std::to_string(Game().handCardList.size()));
  for (const Ref<Card>& card : Game().tableCardList) {
    EXPECT_LT(glm::length(card->node().LocalPosition() - card->endPos), 1e-3f);
  }
}

}  // namespace
}  // namespace tavik
