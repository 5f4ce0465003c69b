/*
 * Turns points into straight pieces with the running length at each point, so that a share of the
 * way becomes a distance, then a piece and a place on it. A CatmullRom path is first cut into
 * short pieces, so At treats both types alike.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace tavik {
namespace {

constexpr int kStepsPerSpan = 16;

std::vector<Vec3> Smooth(const std::vector<Vec3>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // The first and last points stand in for the missing neighbours of the end spans.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };

  std::vector<Vec3> smooth;
  for (int span = 0; span < last; ++span) {
    for (int step = 0; step < kStepsPerSpan; ++step) {
      const float t = static_cast<float>(step) / kStepsPerSpan;
      smooth.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
    }
  }
  smooth.push_back(points.back());
  return smooth;
}

}  // namespace

Path::Path(std::vector<Vec3> points, PathType type) : points_(std::move(points)) {
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  if (type == PathType::CatmullRom) points_ = Smooth(points_);

  distances_.push_back(0);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec3 Path::At(float share) const {
  const float distance = std::max(share, 0.0f) * distances_.back();
  // Finds the first length beyond the distance, which keeps the divisor below above zero. Lengths
  // 0, 2 and 6 at share 0.5 give distance 3, next 2 and t 0.25.
  const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next >= points_.size()) return points_.back();

  const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return glm::mix(points_[next - 1], points_[next], t);
}

}  // namespace tavik
