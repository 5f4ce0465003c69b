// Undoing the pick of a key or of the last moss, and the magic wand on them, played by taps on real levels.

#include <gmock/gmock.h>

#include <functional>

#include "core/store/data_manager.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "play/game_manager.h"
#include "play/rules/match_rule.h"
#include "support/card_play_test.h"

namespace tavik {
namespace {

// Loads real levels, searches them for a card in the wanted state and compares the marks on the
// table before and after a pick, an undo or a wand stroke. Cards are held by Ref, so a test can
// still read a card after its pick.
class SpecialUndoAndWand : public CardPlayTest {
 protected:
  /// The first free card on the board that `wanted` accepts, on the first of `levels` that has one.
  Ref<Card> StartWithFreeCard(std::initializer_list<int> levels,
                              const std::function<bool(const Card&)>& wanted) {
    // Levels are tried in the order given, and the one that matched stays loaded for the test.
    // When none matches, the result is null and the caller has to assert on it.
    for (const int level : levels) {
      StartLevel(level);
      for (const Ref<Card>& card : Game().tableCardList) {
        if (!card->isPressed && !card->isBack && wanted(*card)) return card;
      }
    }
    return nullptr;
  }

  /// Lets the card fit the waste, and takes it by a tap.
  void TakeByTap(const Card& card) {
    // The waste is set to a neighbour of the card, for example 6 for a 5. A 12 gets 11, so the
    // value stays in range.
    Game().currentValue = card.cardValue == 12 ? 11 : card.cardValue + 1;
    ASSERT_TRUE(TapOn(card.node()));
    Settle();
  }

  // Counts table cards of one kind and index whose mark is still set. The member pointer picks the
  // mark, so the same loop serves locks and vines, and a card that stays on the table with its
  // mark cleared no longer counts.
  int Count(CardType type, int index, bool Card::*mark) {
    int count = 0;
    for (const Ref<Card>& card : Game().tableCardList) {
      if (card->cardType == type && card->specialValue == index && (*card).*mark) ++count;
    }
    return count;
  }

  // Looks at kind and index alone and ignores the marks, which is why the tests also assert that
  // their first Count is above 0.
  bool HasKind(CardType type, int index) {
    return std::ranges::any_of(Game().tableCardList, [&](const Ref<Card>& card) {
      return card->cardType == type && card->specialValue == index;
    });
  }

  /// A moss of an index that has vines, made free and the last of its index by taking the cards over it and
  /// the other mosses of its index off the board.
  Ref<Card> StartWithLastMoss() {
    StartLevel(53);
    const auto found = std::ranges::find_if(Game().tableCardList, [this](const Ref<Card>& card) {
      return card->cardType == CardType::Moss && HasKind(CardType::Vine, card->specialValue);
    });
    if (found == Game().tableCardList.end()) return nullptr;
    // A copy of the Ref, because the loop below erases from the list that the iterator points
    // into.
    const Ref<Card> moss = *found;
    auto& table = Game().tableCardList;
    for (auto it = table.begin(); it != table.end();) {
      const Card& other = **it;
      // A card lies over the moss when it is on a higher layer and at most one row and one column
      // away. For a moss at layer 2, row 3, column 6, that means rows 2 to 4 and columns 5 to 7 of
      // layer 3 and up.
      const bool over =
          other.x > moss->x && std::abs(other.y - moss->y) <= 1 && std::abs(other.z - moss->z) <= 1;
      const bool mossOfIndex = other.specialValue == moss->specialValue &&
                               (other.cardType == CardType::Moss || other.cardType == CardType::MossUpDown);
      // The moss matches its own index, so it has to be left out by identity.
      if (it->Get() != moss.Get() && (over || mossOfIndex)) {
        // The map cell is cleared first, while the card still holds its coordinates, and the list
        // entry goes last, since the card is reached through it.
        GameManager::map.Set(other.x, other.y, other.z, 0);
        Game().RecycleCard(**it);
        it = table.erase(it);
      } else {
        ++it;
      }
    }
    moss->SetSelfPressed(0);
    Wait(0.5);
    return moss;
  }

  // Guards the undo test: both kinds of moss share an index, and a second one on the table would
  // mean that the tapped moss is not the last.
  bool OtherMoss(const Card& moss) {
    return std::ranges::any_of(Game().tableCardList, [&](const Ref<Card>& card) {
      return card.Get() != &moss && card->specialValue == moss.specialValue &&
             (card->cardType == CardType::Moss || card->cardType == CardType::MossUpDown);
    });
  }

  static constexpr std::initializer_list<int> kKeyLevels = {11, 12, 16, 32, 39, 49, 81, 131, 145};
};

TEST_F(SpecialUndoAndWand, UndoingAKeyBringsBackTheKeysAndLocksOfItsColour) {
  const Ref<Card> key = StartWithFreeCard(kKeyLevels, [this](const Card& card) {
    return card.cardType == CardType::Key && card.isKey && HasKind(CardType::Lock, card.specialValue);
  });
  ASSERT_TRUE(key) << "no level has a free key with a lock of its colour";
  const int colour = key->specialValue;
  const int locks = Count(CardType::Lock, colour, &Card::isLock);
  // Without a closed lock at the start, the later check for 0 would pass without proving anything.
  ASSERT_GT(locks, 0);

  TakeByTap(*key);
  EXPECT_TRUE(key->isUsed);
  EXPECT_EQ(Count(CardType::Lock, colour, &Card::isLock), 0);

  ASSERT_TRUE(Game().UnDo());
  Settle();
  EXPECT_FALSE(key->isUsed);
  EXPECT_TRUE(key->isKey);
  EXPECT_EQ(Count(CardType::Lock, colour, &Card::isLock), locks);
}

TEST_F(SpecialUndoAndWand, UndoingTheLastMossOfAnIndexPutsItsVinesBack) {
  const Ref<Card> moss = StartWithLastMoss();
  ASSERT_TRUE(moss) << "no level has a free moss with vines of its index";
  ASSERT_FALSE(OtherMoss(*moss));
  const int index = moss->specialValue;
  const int vines = Count(CardType::Vine, index, &Card::isVine);
  ASSERT_GT(vines, 0);

  TakeByTap(*moss);
  EXPECT_EQ(Count(CardType::Vine, index, &Card::isVine), 0);

  ASSERT_TRUE(Game().UnDo());
  Settle();
  EXPECT_TRUE(moss->isMoss);
  EXPECT_EQ(Count(CardType::Vine, index, &Card::isVine), vines);
}

TEST_F(SpecialUndoAndWand, TheWandOnAKeyOpensTheLocksOfItsColourWhenTheCardsPunchEnds) {
  const Ref<Card> key = StartWithFreeCard(kKeyLevels, [this](const Card& card) {
    return card.cardType == CardType::Key && card.isKey && HasKind(CardType::Lock, card.specialValue);
  });
  ASSERT_TRUE(key);
  const int colour = key->specialValue;
  Game().UseTool(1);
  Wait(0.3);
  ASSERT_TRUE(TapOn(key->node()));
  Wait(1.2);  // the stroke and the lift; the card's punch has begun
  // This moment lies between two effects: the key has lost its mark, but its locks are still
  // closed. The waits are tuned to it, so a change to the length of the wand animation moves this
  // check.
  EXPECT_FALSE(key->isKey);
  EXPECT_GT(Count(CardType::Lock, colour, &Card::isLock), 0);
  Settle(2);
  EXPECT_TRUE(key->isUsed);
  EXPECT_EQ(Count(CardType::Lock, colour, &Card::isLock), 0);
}

TEST_F(SpecialUndoAndWand, TheWandOnTheLastMossFreesTheVinesOfItsIndex) {
  const Ref<Card> moss = StartWithLastMoss();
  ASSERT_TRUE(moss);
  const int index = moss->specialValue;
  // Unlike TakeByTap, the wand path leaves the waste value as the level set it.
  Game().UseTool(1);
  Wait(0.3);
  ASSERT_TRUE(TapOn(moss->node()));
  Settle(3);
  EXPECT_TRUE(moss->isUsed);
  EXPECT_EQ(Count(CardType::Vine, index, &Card::isVine), 0);
}

}  // namespace
}  // namespace tavik
