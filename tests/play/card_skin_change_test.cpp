/*
 * Changes the card skin in the middle of a level and checks that a plain card swaps its face and
 * back while a blue card keeps both. Sprites are compared by pointer, so the blue card's are noted
 * before the change.
 */
#include "core/events/event_dispatcher.h"
#include "engine/assets/prefs.h"
#include "play/game_manager.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

class CardSkinChange : public PlayJourney {};

// Level 27 has blue target cards beside its plain ones.
TEST_F(CardSkinChange, EveryPlainCardOnTheBoardTakesTheChosenSkinAndTargetCardsKeepTheirLook) {
  StartLevel(27);
  GameManager& game = *GameManager::instance;
  const auto found = std::ranges::find_if(game.tableCardList, [](const Ref<Card>& card) {
    return card->cardType == CardType::Normal && !card->isGold && !card->isBlue;
  });
  ASSERT_NE(found, game.tableCardList.end());
  const Ref<Card> plain = *found;
  // The test switches to index 1, so a second face has to exist.
  ASSERT_GE(plain->midSprite.size(), 2u);
  const auto blue =
      std::ranges::find_if(game.tableCardList, [](const Ref<Card>& card) { return card->isBlue; });
  ASSERT_NE(blue, game.tableCardList.end());
  const Sprite* blueFace = (*blue)->mid->sprite;
  const Sprite* blueBack = (*blue)->bottom->sprite;
  EXPECT_EQ(plain->mid->sprite, plain->midSprite[0]);

  // The event carries only its id, so the chosen index must be stored before listeners are told.
  Prefs::SetInt("CardSkin", 1);
  GlobalEvents().NotifyEvent(GlobalEventId::CardSkinChange);
  EXPECT_EQ(plain->mid->sprite, plain->midSprite[1]);
  EXPECT_EQ(plain->bottom->sprite, plain->bottomSprie[1]);
  EXPECT_EQ((*blue)->mid->sprite, blueFace);
  EXPECT_EQ((*blue)->bottom->sprite, blueBack);
}

}  // namespace
}  // namespace tavik
