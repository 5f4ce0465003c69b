/*
 * Works out where a level's cards are drawn and which cards lie on which, once from their cells
 * and once from their drawn outlines. BoardPoses gives poses in the board's space, and PlaceBoard
 * gives the scale and height that carry them into the world; FitsTableArea joins the two.
 * GridCover and VisibleCover build the two cover relations that LayoutFault compares. No function
 * keeps state between calls.
 */
#include "levels/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tavik::levels {
namespace {

// A card is plainly covered when the other would have to slide this far to come off it.
constexpr double kPlainOverlap = 0.55;

// A position further out than this makes the game scale the board by its columns.
constexpr double kWidePosition = 10;

// The diagonal of a 2.8 by 4.0 card is about 4.883, rounded up here so that the quick distance
// test in Touch drops no overlapping pair.
constexpr double kCardDiagonal = 4.89;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// How far a card reaches from its centre, sideways and upwards, along axes turned by `angle`.
Pose Reach(const Pose& card, double angle) {
  // The absolute values make the reach the same for mirrored turns. A relative turn of 90 degrees
  // swaps the sides: 2.0 sideways and 1.4 upwards.
  const double cos = std::abs(std::cos(Radians(card.angle - angle)));
  const double sin = std::abs(std::sin(Radians(card.angle - angle)));
  return {(kCardWidth * cos + kCardHeight * sin) / 2, (kCardWidth * sin + kCardHeight * cos) / 2};
}

// The centre of `other` along the axes of `card`.
Pose SeenFrom(const Pose& card, const Pose& other) {
  return Offset({0, 0, -card.angle}, other.x - card.x, other.y - card.y);
}

// The smaller of the two axis overlaps, so a gap along either axis makes the result negative. Two
// upright cards 1.5 apart sideways give min(2.8 - 1.5, 4.0 - 0) = 1.3.
double DepthAlongAxesOf(const Pose& card, const Pose& other) {
  const Pose centre = SeenFrom(card, other);
  const Pose reach = Reach(other, card.angle);
  return std::min(kCardWidth / 2 + reach.x - std::abs(centre.x),
                  kCardHeight / 2 + reach.y - std::abs(centre.y));
}

// The shortest slide that parts two cards; negative when they are apart.
double OverlapDepth(const Pose& a, const Pose& b) {
  // Both cards' axes are needed: turned rectangles can overlap along the axes of one and still be
  // parted along an axis of the other.
  return std::min(DepthAlongAxesOf(a, b), DepthAlongAxesOf(b, a));
}

}  // namespace

BoardPlacement PlaceBoard(const LevelFile& level) {
  // The cards must not be empty, since minmax has no result for an empty range; ParseLevel refuses
  // such a level.
  const auto rows = std::ranges::minmax(level.cards, {}, [](const TableCard& card) { return card.cell.row; });
  const auto columns =
      std::ranges::minmax(level.cards, {}, [](const TableCard& card) { return card.cell.column; });
  const int rowSpan = rows.max.cell.row - rows.min.cell.row;
  const int columnSpan = columns.max.cell.column - columns.min.cell.column;
  const bool isWide = level.hasPositions && std::ranges::any_of(level.cards, [](const TableCard& card) {
                        return std::abs(card.pose.x) > kWidePosition;
                      });

  const double y =
      level.hasPositions ? kPositionedBoardY : rows.min.cell.row + rows.max.cell.row - level.rows + 4.7;
  // The width is tested before the height, so a board that is both wide and tall is scaled by its
  // columns. Spans are differences, not counts: columns 0 to 15 span 15 and give 0.84 - 0.06 =
  // 0.78.
  if (columnSpan > 13 || isWide) return {0.84 - 0.03 * (columnSpan - 13), y};
  if (rowSpan > 4) return {0.90 - 0.03 * (rowSpan - 4), y};
  return {0.86 - 0.003 * (20 - rowSpan - columnSpan), y};
}

std::vector<Pose> BoardPoses(const LevelFile& level) {
  std::vector<Pose> poses;
  for (const TableCard& card : level.cards) {
    // Dividing by 2.0 keeps the half step of an odd count: with 7 columns, column 3 lies at (3 -
    // 3.5 + 1) * 1.5 = 0.75. Rows count downwards while y grows upwards, hence the opposite sign.
    // The card's own angle holds in both cases.
    const Pose onGrid = {(card.cell.column - level.columns / 2.0 + 1) * kColumnPitch,
                         (level.rows / 2.0 - card.cell.row - 1) * kRowPitch, card.pose.angle};
    poses.push_back(level.hasPositions ? card.pose : onGrid);
  }
  return poses;
}

bool FitsTableArea(const LevelFile& level) {
  const auto [scale, y] = PlaceBoard(level);
  const Box box = Bounds(BoardPoses(level));
  return box.left * scale >= kTableArea.left && box.right * scale <= kTableArea.right &&
         y + box.bottom * scale >= kTableArea.bottom && y + box.top * scale <= kTableArea.top;
}

Pose Offset(const Pose& from, double right, double up) {
  const double cos = std::cos(Radians(from.angle));
  const double sin = std::sin(Radians(from.angle));
  return {from.x + right * cos + up * sin, from.y - right * sin + up * cos, from.angle};
}

Box Bounds(const std::vector<Pose>& cards) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  // The box starts inside out, so the first card replaces all four sides.
  Box box = {kFar, -kFar, kFar, -kFar};
  for (const Pose& card : cards) {
    const Pose reach = Reach(card, 0);
    box = {std::min(box.left, card.x - reach.x), std::max(box.right, card.x + reach.x),
           std::min(box.bottom, card.y - reach.y), std::max(box.top, card.y + reach.y)};
  }
  return box;
}

// A positive `gap` lets cards count as touching while slightly apart, because OverlapDepth is
// negative there. The distance test comes first and spares distant pairs the trigonometry.
bool Touch(const Pose& a, const Pose& b, double gap) {
  const double reach = kCardDiagonal + gap;
  const bool isFar = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) > reach * reach;
  return !isFar && OverlapDepth(a, b) > -gap;
}

bool Contains(const Pose& card, const Pose& point) {
  const Pose local = SeenFrom(card, point);
  return std::abs(local.x) <= kCardWidth / 2 && std::abs(local.y) <= kCardHeight / 2;
}

// On the grid, upright cards one step apart overlap by 1.3 sideways or 1.9 upwards, while two
// steps leave a gap of 0.2 either way. The same cell counts as a neighbour too.
bool AreNeighbours(const Cell& a, const Cell& b) {
  return std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1;
}

// Holds a pair at any distance in layers, but does not follow chains; LayoutFault applies Closure
// before comparing.
Precedence GridCover(const LevelFile& level) {
  Precedence cover(level.cards.size());
  for (std::size_t below = 0; below < cover.size(); ++below) {
    for (std::size_t above = 0; above < cover.size(); ++above) {
      const Cell& low = level.cards[below].cell;
      const Cell& high = level.cards[above].cell;
      if (high.layer > low.layer && AreNeighbours(low, high)) cover[below] |= Only(above);
    }
  }
  return cover;
}

std::optional<Precedence> VisibleCover(const std::vector<Pose>& cards, const std::vector<int>& layers) {
  Precedence touching(cards.size());
  Precedence plain(cards.size());
  for (std::size_t below = 0; below < cards.size(); ++below) {
    for (std::size_t above = 0; above < cards.size(); ++above) {
      // Each pair of different layers is handled once, from its lower card. `layers` must run
      // parallel to `cards`.
      if (above == below || layers[above] < layers[below] || !Touch(cards[below], cards[above])) continue;
      if (layers[above] == layers[below]) return std::nullopt;
      touching[below] |= Only(above);
      if (OverlapDepth(cards[below], cards[above]) >= kPlainOverlap) plain[below] |= Only(above);
    }
  }
  plain = Closure(plain);
  // A sliver is accepted when plain overlaps already imply it: if B lies plainly on A and C
  // plainly on B, C may barely touch A. Otherwise the closures differ and the picture is in doubt.
  if (plain != Closure(touching)) return std::nullopt;
  return plain;
}

}  // namespace tavik::levels
