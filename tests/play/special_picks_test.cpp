// The picks of bandaged, chained, kelp and leaf cards, played by taps on real levels.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "core/store/data_manager.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "play/game_manager.h"
#include "support/card_play_test.h"

namespace tavik {
namespace {

class SpecialPicks : public CardPlayTest {
 protected:
  static bool IsFree(const Card& card) { return !card.isPressed && !card.isBack && !card.isUsed; }

  /// The first free card on the board that `wanted` accepts, on the first of `levels` that has one.
  Ref<Card> StartWithFreeCard(std::initializer_list<int> levels,
                              const std::function<bool(const Card&)>& wanted) {
    for (const int level : levels) {
      StartLevel(level);
      for (const Ref<Card>& card : Game().tableCardList) {
        if (IsFree(*card) && wanted(*card)) return card;
      }
    }
    return nullptr;
  }

  /// The first card of a kind on the level, made free by taking the cards over it off the board.
  Ref<Card> StartWithUncovered(int level, CardType type) {
    StartLevel(level);
    const auto found = std::ranges::find_if(Game().tableCardList,
                                            [type](const Ref<Card>& card) { return card->cardType == type; });
    if (found == Game().tableCardList.end()) return nullptr;
    const Ref<Card> wanted = *found;
    Uncover(wanted);
    return wanted;
  }

  /// Lets the card fit the waste, and taps it.
  void TapFitting(const Card& card) {
    Game().currentValue = card.cardValue == 12 ? 11 : card.cardValue + 1;
    ASSERT_TRUE(TapOn(card.node()));
    Settle();
  }

  /// Takes a free plain card other than `besides` by a tap; false when there is none. Target cards are
  /// left, so that the level is not won on the way.
  bool TakeAnyPlainCard(const Card& besides) {
    // The pick takes the card out of the table list, so the loop walks a copy.
    const GameManager::CardList table = Game().tableCardList;
    for (const Ref<Card>& card : table) {
      const bool plain = card->cardType == CardType::Normal && !card->isGold && !card->isBlue;
      if (card.Get() == &besides || !plain || !IsFree(*card)) continue;
      TapFitting(*card);
      return card->isUsed;
    }
    return false;
  }

  bool Draw() {
    if (Game().handCardList.empty() || !TapOn(Game().handCardList.back()->node())) return false;
    Settle();
    return true;
  }
};

TEST_F(SpecialPicks, ABandageGoesFirstAndDrawsAHandCardKeepingTheCombo) {
  const Ref<Card> bandaged = StartWithFreeCard({41, 42, 43, 64, 77, 90, 108, 120}, [](const Card& card) {
    return card.cardType == CardType::Bandage && card.isbandage;
  });
  ASSERT_TRUE(bandaged) << "no level has a free bandaged card";
  ASSERT_TRUE(TakeAnyPlainCard(*bandaged));
  const int combo = Game().currentCombo;
  ASSERT_GT(combo, 0);
  const std::size_t hand = Game().handCardList.size();
  ASSERT_GT(hand, 0u);
  const Ref<Card> top = Game().handCardList.back();

  TapFitting(*bandaged);
  EXPECT_FALSE(bandaged->isbandage);
  EXPECT_FALSE(bandaged->isUsed) << "the card stays on the table";
  EXPECT_EQ(Game().handCardList.size(), hand - 1);
  EXPECT_EQ(Game().usedCardList.back(), top);
  EXPECT_EQ(Game().currentValue, top->cardValue);
  EXPECT_EQ(Game().currentCombo, combo);

  ASSERT_TRUE(Game().UnDo());
  Settle();
  EXPECT_TRUE(bandaged->isbandage);
  EXPECT_EQ(Game().handCardList.size(), hand);
  EXPECT_EQ(Game().handCardList.back(), top);

  // Without its bandage the card is taken as any other.
  TapFitting(*bandaged);
  TapFitting(*bandaged);
  EXPECT_TRUE(bandaged->isUsed);
}

TEST_F(SpecialPicks, AChainOpensOnTheFourthPickInARowAndADrawShutsItAgain) {
  const Ref<Card> chain =
      StartWithFreeCard({65, 66, 70, 85, 94, 95, 100, 110, 118, 135, 150},
                        [](const Card& card) { return card.cardType == CardType::Chain; });
  ASSERT_TRUE(chain) << "no level has a free chained card";
  EXPECT_EQ(chain->specialValue, 4);

  for (int counter : {3, 2, 1}) {
    ASSERT_TRUE(TakeAnyPlainCard(*chain)) << "no plain card to take before the chain shows " << counter;
    EXPECT_EQ(chain->specialValue, counter);
  }
  TapFitting(*chain);
  EXPECT_FALSE(chain->isUsed) << "a chain that shows 1 is refused";

  ASSERT_TRUE(Draw());
  EXPECT_EQ(chain->specialValue, 4);
  for (int pick = 0; pick < 4; ++pick) ASSERT_TRUE(TakeAnyPlainCard(*chain));
  EXPECT_EQ(chain->specialValue, 0);
  EXPECT_FALSE(chain->isChain);
  TapFitting(*chain);
  EXPECT_TRUE(chain->isUsed);
}

TEST_F(SpecialPicks, TheKelpCounterFallsWithPicksRisesWithDrawsAndStaysInItsRange) {
  const Ref<Card> kelp = StartWithFreeCard({82, 83, 89, 91, 96, 111, 119, 123, 140},
                                           [](const Card& card) { return card.cardType == CardType::Kelp; });
  ASSERT_TRUE(kelp) << "no level has a free kelp card";
  const int most = GameManager::kelpMax;
  ASSERT_GT(most, 0);
  const auto shows = [this] {
    for (const Ref<Card>& card : Game().tableCardList) {
      if (card->cardType == CardType::Kelp && card->specialValue != Game().currentKelp) return false;
    }
    return true;
  };

  // The first draw has raised it already, but never above its ceiling.
  EXPECT_EQ(Game().currentKelp, most);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(Game().currentKelp, most);

  for (int picks = 1; picks <= most; ++picks) {
    ASSERT_TRUE(TakeAnyPlainCard(*kelp));
    EXPECT_EQ(Game().currentKelp, most - picks);
    EXPECT_TRUE(shows());
  }
  if (TakeAnyPlainCard(*kelp)) {
    EXPECT_EQ(Game().currentKelp, 0) << "never below 0";
  }

  ASSERT_TRUE(Draw());
  EXPECT_EQ(Game().currentKelp, 1);
  EXPECT_TRUE(shows());
  ASSERT_TRUE(TakeAnyPlainCard(*kelp));
  ASSERT_EQ(Game().currentKelp, 0);
  TapFitting(*kelp);
  EXPECT_TRUE(kelp->isUsed) << "kelp is free while the counter is 0";
}

TEST_F(SpecialPicks, ALeafBringsFiveHandCardsAndCannotBeUndone) {
  const Ref<Card> leaf = StartWithUncovered(73, CardType::Leaf);
  ASSERT_TRUE(leaf) << "level 73 has no leaf card";
  ASSERT_TRUE(IsFree(*leaf));
  const std::size_t hand = Game().handCardList.size();

  TapFitting(*leaf);
  Settle(2.5);
  EXPECT_TRUE(leaf->isUsed);
  EXPECT_EQ(Game().handCardList.size(), hand + 5);
  EXPECT_TRUE(Game().canTouch);
  for (const Ref<Card>& card : Game().handCardList) EXPECT_FALSE(card->ShowsFace());
  EXPECT_FALSE(Game().UnDo());
  EXPECT_EQ(Game().handCardList.size(), hand + 5);
}

}  // namespace
}  // namespace tavik
