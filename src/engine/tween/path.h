#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tavik {

enum class PathType { Linear, CatmullRom };

/// A way through points, travelled at an even speed.
class Path {
 public:
  Path(std::vector<Vec3> points, PathType type);

  /// The point at a share of the length.
  Vec3 At(float share) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

}  // namespace tavik
