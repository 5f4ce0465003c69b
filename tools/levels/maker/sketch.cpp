/*
 * Builds a layout as two parallel lists, poses in cards_ and stacking heights in heights_. Line,
 * Arc and Curve place a stroke's cards and pass them to Stroke, which picks the overlap; Rows and
 * Mosaic choose their own heights and go straight to Add. Add lifts new cards above those already
 * there, and AddCopy appends them. Mirror, Flip and Spin copy what exists at that moment, at
 * unchanged heights, so they belong after the strokes they are to repeat. A stroke needs at least
 * one card.
 */
#include "levels/maker/sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavik::levels {
namespace {

constexpr int kLongestSlope = 7;
constexpr double kFanRadius = 4.2;
constexpr double kOrnamentGap = 1.4;

// The ways in which the cards of a stroke can overlap. The first four are symmetric.
enum class Relief { Ridge, Valley, Weave, Wave, Rising, Falling, Count };
constexpr int kSymmetricReliefs = 4;

// For five cards and phase 0, Ridge gives 0 1 2 1 0, Valley 2 1 0 1 2, Weave 0 1 0 1 0 and Wave 2
// 1 0 1 2. Phase 1 swaps the ups and downs of Weave and Wave.
int Height(Relief relief, int index, int count, int phase) {
  const int fromEnd = std::min(index, count - 1 - index);
  switch (relief) {
    case Relief::Ridge:
      return fromEnd;
    case Relief::Valley:
      return count / 2 - fromEnd;
    case Relief::Weave:
      return (index + phase) % 2;
    case Relief::Wave:
      return std::abs((index + 2 * phase) % 4 - 2);
    case Relief::Rising:
      return index;
    default:
      return count - 1 - index;
  }
}

std::vector<int> Heights(Relief relief, int count, int phase) {
  std::vector<int> heights;
  heights.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) heights.push_back(Height(relief, i, count, phase));
  return heights;
}

double Share(int index, int count) {
  // A lone card sits halfway, which also avoids dividing by zero.
  return count == 1 ? 0.5 : static_cast<double>(index) / (count - 1);
}

Pose Between(const Pose& a, const Pose& b, double share) {
  return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share), std::lerp(a.angle, b.angle, share)};
}

}  // namespace

void Sketch::Card(const Pose& at) {
  Add({at}, {0});
}

void Sketch::Line(const Pose& from, const Pose& to, int count) {
  std::vector<Pose> cards;
  cards.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) cards.push_back(Between(from, to, Share(i, count)));
  Stroke(cards);
}

void Sketch::Arc(const Pose& centre, double radius, double from, double to, int count, double turn) {
  std::vector<Pose> cards;
  for (int i = 0; i < count; ++i) {
    const double bearing = centre.angle + std::lerp(from, to, Share(i, count));
    cards.push_back(Offset({centre.x, centre.y, bearing}, 0, radius));
    cards.back().angle += turn;
  }
  Stroke(cards);
}

void Sketch::Ring(const Pose& centre, double radius, int count, double turn) {
  // Stops one step short of the full turn, or the last card would land on the first: 6 cards stand
  // at 0, 60 and so on to 300.
  Arc(centre, radius, 0, 360 - 360.0 / count, count, turn);
}

void Sketch::Fan(const Pose& at, int count, double step) {
  // The arc's centre lies kFanRadius below `at`, so the middle of the fan falls on `at`. Five
  // cards at 17 degrees spread from -34 to 34.
  const double half = step * (count - 1) / 2;
  Arc(Offset(at, 0, -kFanRadius), kFanRadius, -half, half, count);
}

void Sketch::Curve(const Pose& from, const Pose& pull, const Pose& to, int count, double turn) {
  std::vector<Pose> cards;
  for (int i = 0; i < count; ++i) {
    const Pose behind = Between(from, pull, Share(i, count));
    const Pose ahead = Between(pull, to, Share(i, count));
    cards.push_back(Between(behind, ahead, Share(i, count)));
    // `behind` to `ahead` is the curve's tangent at this point. With x as the first argument,
    // atan2 measures from straight up, as card angles do.
    cards.back().angle = std::atan2(ahead.x - behind.x, ahead.y - behind.y) * 180 / std::numbers::pi + turn;
  }
  Stroke(cards);
}

void Sketch::Rows(const Pose& top, const std::vector<int>& lengths) {
  const int count = lengths.size();
  const auto relief = count % 2 == 1 && count > 1
                          ? dice_.OneOf({Relief::Ridge, Relief::Valley, Relief::Weave, Relief::Rising})
                          : dice_.OneOf({Relief::Rising, Relief::Falling});
  const std::vector<int> rowHeights = Heights(relief, count, Roll(0, 1));
  std::vector<Pose> cards;
  std::vector<int> heights;
  for (int row = 0; row < count; ++row) {
    for (int i = 0; i < lengths[row]; ++i) {
      // Cards in a row stand two column pitches apart, so rows of 2 and 3 interlock: -1, 1 against
      // -2, 0, 2.
      cards.push_back(Offset(top, (2 * i + 1 - lengths[row]) * kColumnPitch, -row * kRowPitch));
      heights.push_back(rowHeights[row]);
    }
  }
  Add(cards, heights);
}

void Sketch::Peak(const Pose& apex, int rows) {
  // A call per row makes Add lift it above the one before, which leaves the apex lowest.
  for (int row = 0; row < rows; ++row) Rows(Offset(apex, 0, -row * kRowPitch), {row + 1});
}

void Sketch::Mosaic(const std::vector<std::string_view>& picture) {
  const int rows = picture.size();
  const int middleColumn = picture[0].size() / 2;
  const int middleRow = rows / 2;
  const int pattern = Roll(0, 4);
  const int sign = dice_.OneOf({-1, 1});

  std::vector<Pose> cards;
  std::vector<int> heights;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < std::ssize(picture[row]); ++column) {
      if (picture[row][column] != '#') continue;
      const int across = std::abs(column - middleColumn);
      const int down = std::abs(row - middleRow);
      const int patterns[] = {row, down, across, std::abs(row % 4 - 2), std::abs(across % 6 - 3)};
      cards.push_back({(column - middleColumn) * kColumnPitch, ((rows - 1) / 2.0 - row) * kRowPitch});
      heights.push_back(sign * patterns[pattern]);
    }
  }
  Add(cards, heights);
}

void Sketch::Mirror() {
  // The count is taken before the loop, since AddCopy lengthens cards_ and the copies must not be
  // copied in turn.
  for (int i = 0, count = cards_.size(); i < count; ++i)
    AddCopy({-cards_[i].x, cards_[i].y, -cards_[i].angle}, heights_[i]);
}

void Sketch::Flip() {
  // A card's outline is the same after half a turn, so -angle serves for 180 - angle.
  for (int i = 0, count = cards_.size(); i < count; ++i)
    AddCopy({cards_[i].x, -cards_[i].y, -cards_[i].angle}, heights_[i]);
}

void Sketch::Spin(int copies) {
  for (int i = 0, count = cards_.size(); i < count; ++i) {
    for (int copy = 1; copy < copies; ++copy) {
      Pose card = Offset({0, 0, 360.0 * copy / copies}, cards_[i].x, cards_[i].y);
      card.angle += cards_[i].angle;
      AddCopy(card, heights_[i]);
    }
  }
}

void Sketch::Garnish(bool above) {
  const Box box = Bounds(cards_);
  const double side = above ? 1 : -1;
  const Pose at = {About(8, 0.6), (box.top + box.bottom) / 2 + side * About(7.4, 0.8)};

  // The right-hand ornament is drawn in a sketch of its own and mirrored there, so that the pair
  // can be dropped together if either touches the figure.
  Sketch ornament(dice_);
  switch (Roll(0, 2)) {
    case 0:
      ornament.Fan({at.x, at.y, side * 20}, 3);
      break;
    case 1:
      ornament.Line({at.x - 0.7, at.y + side * 0.5}, {at.x + 0.9, at.y - side * 0.5}, Roll(2, 3));
      break;
    default:
      ornament.Peak({at.x, at.y + side, above ? 0.0 : 180.0}, 2);
  }
  ornament.Mirror();
  for (const Pose& card : ornament.cards_) {
    if (std::ranges::any_of(cards_, [&](const Pose& other) { return Touch(card, other, kOrnamentGap); }))
      return;
  }
  Add(ornament.cards_, ornament.heights_);
}

// Tries reliefs until one leaves no doubt about what lies on what. A stroke across the middle is
// given a symmetric one if it can be.
void Sketch::Stroke(const std::vector<Pose>& cards) {
  constexpr int kTries = 12;
  const int count = cards.size();
  const bool isCentred =
      std::abs(cards.front().x + cards.back().x) < 0.01 && std::abs(cards.front().x) > 0.01;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int choices = isCentred ? kSymmetricReliefs : static_cast<int>(Relief::Count);
    const std::vector<int> heights = Heights(static_cast<Relief>(dice_.Below(choices)), count, Roll(0, 1));
    // Rising over 8 cards reaches 7 and is refused, while Ridge over 8 peaks at 3.
    if (std::ranges::max(heights) < kLongestSlope && VisibleCover(cards, heights)) return Add(cards, heights);
  }
  // After kTries misses the stroke is still drawn, rising from first to last, without those two
  // tests.
  Add(cards, Heights(Relief::Rising, count, 0));
}

void Sketch::Add(const std::vector<Pose>& cards, const std::vector<int>& heights) {
  // The lowest new card goes one above the highest so far: with a top of 3, heights -2 to 0 get
  // base 6 and become 4 to 6.
  const int base = (heights_.empty() ? 0 : std::ranges::max(heights_) + 1) - std::ranges::min(heights);
  for (std::size_t i = 0; i < cards.size(); ++i) AddCopy(cards[i], base + heights[i]);
}

// A card that would lie exactly on another, as on a mirror's axis, is left out.
void Sketch::AddCopy(const Pose& card, int height) {
  const auto coincides = [&](const Pose& other) {
    return std::abs(card.x - other.x) + std::abs(card.y - other.y) < 0.05;
  };
  if (std::ranges::any_of(cards_, coincides)) return;
  cards_.push_back(card);
  heights_.push_back(height);
}

}  // namespace tavik::levels
