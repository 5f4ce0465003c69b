/*
 * Checks dates, number formats and random ranges. The clock, its zone and the region are set on
 * the fixture's platform, so the expected texts are exact and do not depend on the machine.
 */
#include "engine/base/date_time.h"

#include <set>

#include "engine/base/culture.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using Calendar = EngineTest;
using Formats = EngineTest;

TEST_F(Calendar, FollowsTheClockAndItsZone) {
  Wait(2);
  // The zone lies far enough west to change the day: 10:00:02 on the 6th less 11 hours is 23:00:02
  // on the 5th.
  platform.clock.utcOffset = std::chrono::hours(-11);
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-01-06T10:00:02");
  EXPECT_EQ(DateTime::Now().ToString(), "2026-01-05T23:00:02");
  EXPECT_EQ(DateTime::Now().Weekday(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 5));
}

TEST_F(Calendar, KnowsLeapYearsAndSaturates) {
  EXPECT_EQ(DateTime(2028, 12, 31, 23, 59, 59).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2028, 2, 28).AddDays(2), DateTime(2028, 3, 1));
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Now().AddSeconds(1e300).ToString(), "9999-12-31T23:59:59");
  // Some 2025 years are about 64 billion seconds, more than an int holds, so the count stops at
  // the largest int.
  EXPECT_EQ((DateTime::Now() - DateTime::MinValue()).WholeSeconds(), std::numeric_limits<int>::max());
}

TEST_F(Calendar, ReadsOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse(DateTime::Now().ToString()), DateTime::Now());
  EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
  for (const char* text : {"", "soon", "2026-02-29", "0000-01-01", "2026-01-06T24:00:00", "2026-01-06T10:00",
                           "2026-13-01", "-026-01-06"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(Formats, GroupAndRoundAsTheRegionDoes) {
  EXPECT_EQ(Culture::N0(999.5), "1,000");
  EXPECT_EQ(Culture::N0(-123456), "-123,456");
  // A value that rounds to zero must lose its minus sign.
  EXPECT_EQ(Culture::N1(-0.01), "0.0");
  // 0.125 is exact in binary, so this is a true tie, and it rounds away from zero.
  EXPECT_EQ(Culture::N2(0.125), "0.13");

  platform.device.region = {.groupSeparator = ".", .decimalSeparator = ","};
  EXPECT_EQ(Culture::N1(1234567.25), "1.234.567,3");
}

TEST(Chance, LeavesOutTheUpperBoundAndRepeatsWithItsSeed) {
  std::set<int> seen;
  // With 200 draws from three values, missing one of them is practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(Random::Range(4, 4), 4);

  Random::Seed(7);
  const float first = Random::Range(1.0f, 2.0f);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(1.0f, 2.0f), first);
}

}  // namespace
}  // namespace tavik
