#pragma once

#include <vector>

namespace tavik {

/// The farm animals that rewards have given and the farm has not yet let in: each is an animal kind + 1.
struct FarmBonus {
  static inline std::vector<int> bonus;
};

}  // namespace tavik
