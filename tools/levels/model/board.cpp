/*
 * Turns a level into card sets that hold for any deal. One pass sorts the cards by kind and
 * reverses the cover relation; a second adds keys and moss to what locks and vines wait for. The
 * needed cards are gathered last, from the closed result.
 */
#include "levels/model/board.h"

#include "levels/model/geometry.h"

namespace tavik::levels {

Board::Board(const LevelFile& level)
    : bossCardCount(level.bossCardCount),
      isUseSave(level.isUseSave),
      targetCombo(level.targetCombo),
      kelpMax(level.kelpMax),
      coveredBy(GridCover(level)),
      covers(level.cards.size()),
      waitsFor(coveredBy) {
  for (int card = 0; card < std::ssize(level.cards); ++card) {
    const CardKind& kind = kinds.emplace_back(KindOf(level.cards[card].code));
    all |= Only(card);
    if (!IsFaceDown(level.cards[card].code)) faceUp |= Only(card);
    if (kind.gold) gold |= Only(card);
    if (kind.kind == Kind::Blue) blue |= Only(card);
    if (kind.kind == Kind::Bandage) bandaged |= Only(card);
    if (kind.kind == Kind::Key) keys[kind.group] |= Only(card);
    if (kind.kind == Kind::Moss) moss[kind.group] |= Only(card);
    for (int above : Each(coveredBy[card])) covers[above] |= Only(card);
  }

  for (int card : Each(all)) {
    if (kinds[card].kind == Kind::Lock) waitsFor[card] |= keys[kinds[card].group];
    if (kinds[card].kind == Kind::Vine) waitsFor[card] |= moss[kinds[card].group];
  }
  // Must follow the loop above: if gold card 0 lies under lock 1, whose key 2 lies under 3, then 0
  // comes to wait for 1, 2 and 3.
  waitsFor = Closure(waitsFor);
  for (int target : Each(gold | blue)) needed |= Only(target) | waitsFor[target];
}

}  // namespace tavik::levels
