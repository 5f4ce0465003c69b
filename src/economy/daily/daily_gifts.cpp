/*
 * Holds two fixed seven-day tables, the players' and the developers', and looks a gift up by its
 * zero-based day. The tables last as long as the program, so callers may keep the references they
 * get.
 */
#include "economy/daily/daily_gifts.h"

#include <array>

namespace tavik {
namespace {

using enum RewardType;

// Row distance for the gifts of a single tool, in place of the default 1.5.
constexpr float kToolRows = -2;

// Day 7 takes the larger of the two sets that were on the table.
const std::array<DailyGift, 7> kDays = {{
    {{{CurrencyStaminaInf, 1800}}},
    {{{CurrencyCoin, 500}}},
    {{{Tool1, 1}}, kToolRows},
    {{{Tool2, 1}}, kToolRows},
    {{{Tool5, 1}}, kToolRows},
    {{{Tool6, 1}}, kToolRows},
    {{{CurrencyCoin, 2000}, {CurrencyStaminaInf, 3600}, {Tool1, 1}, {Tool2, 1}, {Tool6, 1}}},
}};

const std::array<DailyGift, 7> kTestDays = {{
    {{{CurrencyCoin, 1000}}},
    {{{CurrencyStaminaInf, 1800}}},
    {{{Tool1, 3}}},
    {{{Tool2, 2}}},
    {{{Tool5, 3}}},
    {{{Tool6, 1}}},
    {{{CurrencyCoin, 2000}, {CurrencyStaminaInf, 3600}, {Tool1, 3}, {Tool2, 2}, {Tool6, 1}}},
}};

// A named object, because the lookups return references and need something lasting to refer to for
// a day such as -1 or 7.
const DailyGift kNothing = {};

}  // namespace

const DailyGift& DailyGiftOf(int day) {
  if (day < 0 || day >= std::ssize(kDays)) return kNothing;
  return kDays[day];
}

const DailyGift& TestGiftOf(int testDay) {
  if (testDay < 0 || testDay >= std::ssize(kTestDays)) return kNothing;
  return kTestDays[testDay];
}

}  // namespace tavik
