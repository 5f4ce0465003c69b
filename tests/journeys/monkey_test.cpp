// A seeded random player on the whole game. A short stretch runs with the tests; a long one is started by
// hand, split over processes (docs/robustness.md tells how):
//
//     TAVIK_MONKEY_SEED=7 TAVIK_MONKEY_ACTIONS=100000 tavik-tests --gtest_filter='RandomPlayer.LongStretch'

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "support/monkey.h"
#include "support/temporary_folder.h"

namespace tavik {
namespace {

using testing::IsEmpty;

constexpr int kShortStretch = 400;

class RandomPlayer : public testing::Test, protected TemporaryFolder {};

class RandomPlayerSeed : public RandomPlayer, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayerSeed, FindsNoFaultInAShortStretch) {
  Monkey monkey(Folder(), GetParam());
  EXPECT_THAT(monkey.Play(kShortStretch), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerSeed, testing::Values(1, 2, 3));

TEST_F(RandomPlayer, LongStretch) {
  const char* seed = std::getenv("TAVIK_MONKEY_SEED");
  const char* actions = std::getenv("TAVIK_MONKEY_ACTIONS");
  if (!seed || !actions) GTEST_SKIP() << "set TAVIK_MONKEY_SEED and TAVIK_MONKEY_ACTIONS";
  Monkey monkey(Folder(), std::strtoull(seed, nullptr, 10));
  EXPECT_THAT(monkey.Play(std::atoi(actions)), IsEmpty());
  std::cout << "seed " << seed << ": played " << monkey.Played() << " actions\n";
}

}  // namespace
}  // namespace tavik
