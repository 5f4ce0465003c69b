/*
 * Formats a reward's amount for its tile, as a plain count or as a duration.
 */
#include "economy/reward/reward_type.h"

#include <fmt/format.h>

namespace tavik {
namespace {

constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;

bool CountsSeconds(RewardType type) {
  return type == RewardType::CurrencyStamina || type == RewardType::CurrencyStaminaInf;
}

}  // namespace

std::string RewardCountText(RewardType type, int count) {
  if (!CountsSeconds(type)) return fmt::format("x{}", count);
  // Division drops the remainder: 5400 seconds read "1h", 1800 read "30m" and 45 read "0m".
  if (count >= kSecondsAnHour) return fmt::format("{}h", count / kSecondsAnHour);
  return fmt::format("{}m", count / kSecondsAMinute);
}

}  // namespace tavik
