/*
 * Holds the shipped levels to the project's rules, each test walking through them in order of
 * number: they must be sound, won by their recorded lines, as hard as planned, varied, and
 * introduce their features on fixed levels. The last test runs the generator from a fixed seed and
 * sends its result through the XML writer and parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "levels/maker/generator.h"
#include "levels/maker/layout.h"
#include "levels/model/geometry.h"
#include "levels/model/level_check.h"

namespace tavik::levels {
namespace {

LevelFile Shipped(int number) {
  return LoadLevel(TAVIK_LEVEL_SOURCES, number);
}

TEST(ShippedLevels, AreSoundAndWonWithThreeStars) {
  const std::vector<WinningLine> lines = ReadWinningLines(TAVIK_WINNING_LINES);
  // Must stop the test on a mismatch, since `lines` is indexed by level number below.
  ASSERT_EQ(lines.size(), kLevelCount);
  for (int number = 1; number <= kLevelCount; ++number) {
    SCOPED_TRACE(LevelName(number));
    const WinningLine& line = lines[number - 1];
    const LevelFile level = Shipped(number);
    ASSERT_EQ(line.level, number);
    ASSERT_EQ(LevelFault(level), std::nullopt);
    EXPECT_EQ(LineFault(level, line), std::nullopt);
    EXPECT_EQ(line.stars, 3);
  }
}

TEST(ShippedLevels, AreAsHardAsPlanned) {
  for (int number = 1; number <= kLevelCount; ++number) {
    const double rate = WinRate(Shipped(number), number);
    EXPECT_TRUE(AllowedWinRate(number).Holds(rate)) << LevelName(number) << " is won at a rate of " << rate;
  }
}

TEST(ShippedLevels, AreVaried) {
  std::map<std::string, int> lastOfFamily;
  // Sets of pose and layer, so two levels with the same cards in a different order still count as
  // the same layout.
  std::set<std::set<std::pair<Pose, int>>> layouts;
  std::set<int> kinds;  // Two codes to a kind: face up and face down.
  for (int number = 1; number <= kLevelCount; ++number) {
    const LevelFile level = Shipped(number);
    const std::vector<Pose> poses = BoardPoses(level);
    std::set<std::pair<Pose, int>> layout;
    for (std::size_t i = 0; i < poses.size(); ++i) {
      layout.emplace(poses[i], level.cards[i].cell.layer);
      // Codes 1 and 2 both give 1, codes 3 and 4 both give 2.
      kinds.insert((level.cards[i].code + 1) / 2);
    }
    EXPECT_TRUE(layouts.insert(layout).second) << LevelName(number);
    // Takes the family's previous level, 0 if it is new, and stores this one. A family used on
    // level 10 may return on level 16 but not on 15.
    const int last = std::exchange(lastOfFamily[level.layout], number);
    EXPECT_TRUE(last == 0 || number - last > 5) << LevelName(number);
  }
  EXPECT_GE(lastOfFamily.size(), 60);
  EXPECT_EQ(kinds.size(), kLastCellCode / 2);
}

TEST(ShippedLevels, BringInOneThingAtATime) {
  std::map<int, int> firstLevelOfKind;
  for (int number = 1; number <= kLevelCount; ++number) {
    const LevelFile level = Shipped(number);
    const Board board(level);
    // The save must be there on level 17 and absent before it; later levels are free to have it or
    // not. The target combo follows the same rule around level 34.
    EXPECT_TRUE(number == 17 ? level.isUseSave : number > 17 || !level.isUseSave) << number;
    EXPECT_TRUE(number == 34 ? level.targetCombo > 0 : number > 34 || level.targetCombo == 0) << number;
    for (const CardKind& kind : board.kinds)
      firstLevelOfKind.emplace(2 * static_cast<int>(kind.kind) + (kind.drift != 0), number);
  }
  std::set<int> entrances;
  for (const auto& [kind, number] : firstLevelOfKind) entrances.insert(number);
  EXPECT_EQ(entrances, (std::set{1, 8, 11, 21, 27, 41, 52, 65, 73, 82, 97, 113}));
}

TEST(LevelGenerator, RepeatsFromItsSeedAndWritesWhatItReads) {
  const auto make = [] {
    // A fresh Dice on each call, so both runs start from the same state.
    Dice dice(7);
    const LevelFile mounted = Mount(Takes(AllFamilies().front(), dice).at(0), dice).value();
    const Plan plan{.number = 200, .winRate = 0.6, .features = {Feature::Lock}};
    return ToXml(Tune(mounted, plan, dice).value().file);
  };
  const std::string xml = make();
  EXPECT_EQ(make(), xml);
  EXPECT_EQ(ToXml(ParseLevel(xml)), xml);
  EXPECT_THROW(ParseLevel(xml.substr(0, xml.size() / 2)), std::runtime_error);
}

}  // namespace
}  // namespace tavik::levels
