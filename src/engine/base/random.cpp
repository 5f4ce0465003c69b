#include "engine/base/random.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace tavik {
namespace {

// The standard fixes this generator's output but not that of its distributions, so none is used.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator;
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max) {
  const std::int64_t count = std::abs(std::int64_t{max} - min);
  if (count == 0) return min;
  const auto offset = static_cast<std::int64_t>(Generator()() % count);
  return static_cast<int>(min < max ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
  return std::lerp(min, max, Value());
}

float Random::Value() {
  constexpr int kBits = 24;  // All that a float holds exactly.
  return static_cast<float>(Generator()() >> (64 - kBits)) / ((1 << kBits) - 1);
}

}  // namespace tavik
