#pragma once

#include <optional>
#include <vector>

#include "levels/model/card_set.h"
#include "levels/model/level_file.h"

// Where the game draws a level's cards, and which of them overlap.
namespace tavik::levels {

inline constexpr double kCardWidth = 2.8;
inline constexpr double kCardHeight = 4.0;
inline constexpr double kColumnPitch = 1.5;
inline constexpr double kRowPitch = 2.1;

// The height of the board's origin in a level that gives its cards' positions.
inline constexpr double kPositionedBoardY = 2.7;

struct Box {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
};

// The part of the world between the screen's sides, the piles and the display.
inline constexpr Box kTableArea = {-9.9, 9.9, -5.6, 13.2};

// The scale of the board and the world height of its origin.
struct BoardPlacement {
  double scale = 1;
  double y = 0;
};

BoardPlacement PlaceBoard(const LevelFile& level);

// The cards in the board's space, in creation order.
std::vector<Pose> BoardPoses(const LevelFile& level);

bool FitsTableArea(const LevelFile& level);

// The pose reached by going sideways and upwards along a card's own axes.
Pose Offset(const Pose& from, double right, double up);

Box Bounds(const std::vector<Pose>& cards);

// Whether two cards overlap or come nearer than `gap`.
bool Touch(const Pose& a, const Pose& b, double gap = 0.08);

// Whether the point (x, y) of `point` lies on the card.
bool Contains(const Pose& card, const Pose& point);

// Whether the cover test holds two cells of different layers against each other.
bool AreNeighbours(const Cell& a, const Cell& b);

// The cards that cover each card by the game's cover test.
Precedence GridCover(const LevelFile& level);

// The cards that lie on each card to the eye, directly or not. Nothing when the eye could be in
// doubt: cards of one layer touch, or a card is held only by a sliver.
std::optional<Precedence> VisibleCover(const std::vector<Pose>& cards, const std::vector<int>& layers);

}  // namespace tavik::levels
