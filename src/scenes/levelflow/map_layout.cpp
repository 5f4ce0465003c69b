#include "scenes/levelflow/map_layout.h"

#include <cmath>

namespace tavik::MapLayout {
namespace {

// The path swings this far to either side, twice in each slice, and crosses the middle at both edges,
// so that the slices meet without a seam.
constexpr float kSwing = 175;
constexpr float kTurns = 2;

}  // namespace

Vec2 ButtonPlace(int s, int i) {
  const float height = kArtHeight[s];
  const float y = height * (static_cast<float>(i) + 0.5f) / static_cast<float>(kButtons[s]);
  const float x = kSwing * std::sin(2 * static_cast<float>(M_PI) * kTurns * y / height);
  return {x, y};
}

Place PlaceInBlock(int r) {
  for (int s = 2; s >= 0; --s) {
    if (r >= kFirstButton[s]) return {s, r - kFirstButton[s]};
  }
  return {0, 0};
}

}  // namespace tavik::MapLayout
