/*
 * Turns a bare layout into a playable cast by choosing which cards are gold, which carry a
 * feature, and which start face up. Run keeps a fixed order: gold first, because the features are
 * placed in relation to it, then the features of the plan, then the codes written into the level.
 * The choices gather in kinds_, and marked_ keeps two features off one card. All chance comes from
 * the given dice, so the order of the draws is part of the result.
 */
#include "levels/maker/casting.h"

#include <algorithm>
#include <cmath>

#include "levels/model/board.h"
#include "levels/model/geometry.h"
#include "levels/model/level_check.h"

namespace tavik::levels {
namespace {

constexpr int kGoldTries = 40;
constexpr double kGoldMarkChance = 0.3;

// The cards of which at least a quarter shows at the start.
CardSet ShowingCards(const std::vector<Pose>& poses) {
  CardSet showing = 0;
  for (int card = 0; card < std::ssize(poses); ++card) {
    int clearSpots = 0;
    // Samples the centres of a 6 by 6 grid on the card, from 2.5 sixths left of its middle to 2.5
    // sixths right. A spot is clear when no later card contains it, as later cards lie on top; 9
    // clear spots of 36 make the quarter.
    for (int spot = 0; spot < 36; ++spot) {
      const int column = spot % 6;
      const int row = spot / 6;
      const Pose point = Offset(poses[card], (column - 2.5) * kCardWidth / 6, (row - 2.5) * kCardHeight / 6);
      const auto later = poses.begin() + card + 1;
      clearSpots +=
          std::none_of(later, poses.end(), [&](const Pose& other) { return Contains(other, point); });
    }
    if (clearSpots >= 9) showing |= Only(card);
  }
  return showing;
}

class Casting {
 public:
  // Members are built in the order they are declared, and showing_ and kinds_ read poses_, so
  // poses_ must stay declared before them.
  Casting(LevelFile& level, const Plan& plan, Dice& dice)
      : level_(level),
        plan_(plan),
        dice_(dice),
        board_(level),
        poses_(BoardPoses(level)),
        showing_(ShowingCards(poses_)),
        kinds_(poses_.size()) {
    for (int card : Each(board_.all)) {
      if (board_.coveredBy[card] == 0) free_ |= Only(card);
    }
  }

  bool Run(double depth) {
    const bool hasBlue = std::ranges::count(plan_.features, Feature::Blue) > 0;
    // A board of 34 cards allows up to 2 + 3 = 5 gold cards. With Blue in the plan, two places
    // under kMaxTargetCards are kept back for the two cards that Place asks for.
    PlaceGold(std::min(2 + static_cast<int>(poses_.size()) / 10, kMaxTargetCards - (hasBlue ? 2 : 0)), depth);
    for (Feature feature : plan_.features) Place(feature);
    WriteCodes();
    return hasRoom_;
  }

 private:
  // The card and its mirror image, if it has one.
  CardSet WithTwin(int card) const {
    for (int other : Each(board_.all)) {
      // Mirrored cards have opposite x and equal y, as (-1.5, 2) and (1.5, 2). A card on the
      // middle line can match itself, which gives a set of one.
      if (std::abs(poses_[card].x + poses_[other].x) + std::abs(poses_[card].y - poses_[other].y) < 0.1) {
        return Only(card) | Only(other);
      }
    }
    return Only(card);
  }

  // Up to `count` of the candidates, in mirrored pairs where it can be.
  CardSet Pick(CardSet candidates, int count) {
    CardSet picked = 0;
    for (int tries = 0; tries < 8 && candidates != 0 && Count(picked) < count; ++tries) {
      const int card = dice_.CardOf(candidates);
      const CardSet pair = WithTwin(card) & candidates;
      // A pair that would exceed the count is passed over but stays among the candidates. With a
      // count of 3 and one pair picked, only a card without a free twin still fits.
      if (Count(picked | pair) <= count) picked |= pair;
      // When every draw was a pair too large, as with a count of 1, the last try takes one card
      // alone. So the result is empty only if there were no candidates.
      if (picked == 0 && tries == 7) picked = Only(card);
      candidates &= ~picked;
    }
    return picked;
  }

  CardSet WithAllAbove(CardSet cards) const {
    for (int card : Each(cards)) cards |= board_.waitsFor[card];
    return cards;
  }

  CardSet AllBelow(CardSet cards) const {
    CardSet below = 0;
    for (int card : Each(board_.all)) {
      if (board_.waitsFor[card] & cards) below |= Only(card);
    }
    return below;
  }

  void PlaceGold(int most, double depth) {
    double leastMiss = 2;
    for (int i = 0; i < kGoldTries; ++i) {
      // Gold is drawn from cards that show enough to be seen but are still covered at the start.
      const CardSet gold = Pick(showing_ & ~free_, dice_.Between(2, most));
      const double share = static_cast<double>(Count(WithAllAbove(gold))) / Count(board_.all);
      // The miss is the distance from the wanted depth plus a penalty for gold that waits for
      // other gold. If 12 of 40 cards are the gold and what lies above it, the share is 0.3; at a
      // depth of 0.4 with one such card the miss is 0.1 + 0.05 = 0.15.
      const double miss = std::abs(share - depth) + 0.05 * Count(gold & AllBelow(gold));
      if (miss >= leastMiss) continue;
      leastMiss = miss;
      gold_ = gold;
    }
    for (int card : Each(gold_)) kinds_[card].gold = true;
  }

  // Gives the kind to some of the candidates that have none yet, and returns them.
  CardSet Mark(CardKind kind, CardSet candidates, int count) {
    // A plan that introduces something marks only cards that show at the start.
    candidates &= ~marked_ & (plan_.introduces ? showing_ : board_.all);
    kind.gold = true;
    // The kind is set to gold just above so that CodeOf can tell whether a gold form of it exists.
    const bool mayBeGold = !plan_.introduces && CodeOf(kind, false) && dice_.Chance(kGoldMarkChance);
    // The cards come all from the gold or all from the rest, never mixed.
    const CardSet cards = Pick(candidates & (mayBeGold && (candidates & gold_) ? gold_ : ~gold_), count);
    for (int card : Each(cards)) {
      // The whole record is replaced below, so the card's gold has to be carried over.
      kind.gold = Has(gold_, card);
      kinds_[card] = kind;
      if (kind.drift != 0 && dice_.Chance(0.5)) kind.drift = -kind.drift;
    }
    // One feature that finds no card makes Run return false, whatever is placed later.
    hasRoom_ = hasRoom_ && cards != 0;
    marked_ |= cards;
    return cards;
  }

  // Cards in the way of the gold that are held until openers elsewhere have been taken.
  void PlaceHeld(CardKind held, CardKind opener, int openers) {
    const CardSet cards = Mark(held, WithAllAbove(gold_), Several());
    // Openers are never taken from the cards below the held ones, since an opener that waits for
    // what it opens could not be reached.
    Mark(opener, board_.all & ~AllBelow(cards) & (plan_.introduces ? board_.all : ~free_), openers);
  }

  void PlaceLocks() {
    const int colour = plan_.introduces ? 0 : dice_.Below(kKeyColours);
    const int colours = poses_.size() >= 28 ? dice_.Between(1, 2) : 1;
    for (int i = 0; i < colours; ++i) {
      const int group = (colour + 2 * i) % kKeyColours;
      PlaceHeld({.kind = Kind::Lock, .group = group}, {.kind = Kind::Key, .group = group},
                dice_.OneOf({1, 1, 2}));
    }
  }

  void PlaceVines(int mossDrift, int vineDrift) {
    const int group = plan_.introduces ? 0 : dice_.Below(kMossIndexes);
    PlaceHeld({.kind = Kind::Vine, .group = group, .drift = vineDrift},
              {.kind = Kind::Moss, .group = group, .drift = mossDrift}, dice_.Between(2, 3));
  }

  // 40 cards give 2 to 4, and fewer than 27 give 2.
  int Several() { return dice_.Between(2, std::max<int>(2, poses_.size() / 9)); }

  void Place(Feature feature) {
    const CardSet inTheWay = WithAllAbove(gold_);
    const int drift = dice_.OneOf({-1, 1});
    switch (feature) {
      case Feature::Joker:
        Mark({Kind::Joker}, inTheWay & ~free_, 2);
        break;
      case Feature::Lock:
        PlaceLocks();
        break;
      case Feature::Save:
        level_.isUseSave = true;
        break;
      case Feature::UpDown:
        Mark({.kind = Kind::UpDown, .drift = drift}, inTheWay, Several() + 1);
        break;
      case Feature::Blue:
        Mark({Kind::Blue}, showing_ & ~free_ & ~AllBelow(gold_), 2);
        break;
      case Feature::Combo:
        level_.targetCombo = 3 + poses_.size() / 12 + dice_.Between(1, 2);
        break;
      case Feature::Bandage:
        Mark({Kind::Bandage}, inTheWay, Several());
        break;
      case Feature::Vine:
        PlaceVines(0, 0);
        break;
      case Feature::Chain:
        Mark({Kind::Chain}, inTheWay, dice_.Between(1, 2));
        break;
      case Feature::Leaf:
        Mark({Kind::Leaf}, inTheWay & ~free_, dice_.Between(1, 2));
        break;
      case Feature::MossUpDown:
        PlaceVines(drift, 0);
        break;
      case Feature::VineUpDown:
        PlaceVines(0, drift);
        break;
      case Feature::Kelp:
        level_.kelpMax = plan_.introduces ? 3 : dice_.Between(3, kMaxKelp);
        Mark({Kind::Kelp}, inTheWay, Several());
    }
  }

  // Most levels show only the free cards' faces; some also those next in turn, and some all.
  void WriteCodes() {
    CardSet faceUp = free_ | (plan_.introduces ? marked_ : 0);
    const int style = plan_.introduces ? 2 : dice_.Below(7);
    for (int card : Each(board_.all)) {
      // Everything that the card still waits for is free, so it can be next.
      const bool isNext = (board_.waitsFor[card] & ~free_) == 0;
      if (style == 0 || (style == 1 && isNext)) faceUp |= Only(card);
      // value() throws if the kind has no code for this side.
      level_.cards[card].code = CodeOf(kinds_[card], !Has(faceUp, card)).value();
    }
  }

  LevelFile& level_;
  const Plan& plan_;
  Dice& dice_;
  const Board board_;
  const std::vector<Pose> poses_;
  const CardSet showing_;
  std::vector<CardKind> kinds_;
  CardSet free_ = 0;
  CardSet gold_ = 0;
  CardSet marked_ = 0;
  bool hasRoom_ = true;
};

}  // namespace

// The level is changed even when this returns false, which means that some feature found no card.
bool CastCards(LevelFile& level, const Plan& plan, double depth, Dice& dice) {
  return Casting(level, plan, dice).Run(depth);
}

}  // namespace tavik::levels
