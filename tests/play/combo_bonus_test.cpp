#include "engine/assets/prefs.h"
#include "play/game_manager.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

// The card that a long combo brings, played by taps.
class ComboBonusJourney : public PlayJourney {
 protected:
  struct Piles {
    std::size_t hand = 0;
    std::size_t boss = 0;
  };

  /// Takes a fitting card as the twentieth of a combo, in a level for a player who first installed
  /// `version`; answers the piles as they were just before the tap, and leaves the bonus to land.
  Piles TakeTheTwentieth(float version) {
    StartLevel(3);
    Prefs::SetFloat("Version", version);
    Json card;
    for (int draws = 0; draws < 12 && card.is_null(); ++draws) {
      card = FreeCardFitting(Board());
      if (card.is_null()) PlayTap("draw");
    }
    EXPECT_FALSE(card.is_null()) << "no card fits after twelve draws";
    GameManager& game = *GameManager::instance;
    const Piles before{game.handCardList.size(), game.bossCardList.size()};
    game.currentCombo = 19;
    TapAt(card.at("at"));
    Wait(0.5);
    EXPECT_FALSE(game.canTouch);  // while the bonus flies
    Wait(1.5);
    Settle();
    EXPECT_EQ(game.currentCombo, 20);
    EXPECT_TRUE(game.canTouch);
    EXPECT_TRUE(game.unDoEventList.empty());
    return before;
  }
};

TEST_F(ComboBonusJourney, TheTwentiethCardBringsAHandCardThatFitsTheLastTableCard) {
  const Piles before = TakeTheTwentieth(1.31f);
  GameManager& game = *GameManager::instance;
  ASSERT_EQ(game.handCardList.size(), before.hand + 1);
  EXPECT_EQ(game.bossCardList.size(), before.boss);
  EXPECT_EQ(Board().at("hand").size(), before.hand + 1);

  const Card& last = *game.tableCardList.back();
  const Card& brought = *game.handCardList.back();
  if (last.cardType != CardType::Joker) {
    EXPECT_EQ(brought.cardValue, last.cardValue == 0 ? 1 : last.cardValue - 1);
  }
}

TEST_F(ComboBonusJourney, ForAnOlderInstallTheTwentiethBringsAJoker) {
  const Piles before = TakeTheTwentieth(1.28f);
  GameManager& game = *GameManager::instance;
  EXPECT_EQ(game.handCardList.size(), before.hand);
  ASSERT_EQ(game.bossCardList.size(), before.boss + 1);
  EXPECT_EQ(game.bossCardList.back()->cardType, CardType::JokerLeft);
  EXPECT_EQ(Board().at("boss"), before.boss + 1);
}

}  // namespace
}  // namespace tavik
