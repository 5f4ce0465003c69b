/*
 * Formats numbers and picks the first weekday by the region the device reports.
 */
#include "engine/base/culture.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {

std::string Culture::FormatNumber(double value, int decimals) {
  const Region region = CurrentPlatform().device->SystemRegion();
  const double scaled = std::round(std::abs(value) * std::pow(10, decimals));
  // Padding to `decimals + 1` digits leaves one before the separator: 0.05 with two decimals gives
  // "005", then "0.05" with a point.
  std::string text = fmt::format("{:0{}.0f}", scaled, decimals + 1);

  const int wholeDigits = static_cast<int>(text.size()) - decimals;
  if (decimals > 0) text.insert(wholeDigits, region.decimalSeparator);
  for (int at = wholeDigits - 3; at > 0; at -= 3) text.insert(at, region.groupSeparator);
  // A value that rounds to zero loses its sign.
  return value < 0 && scaled > 0 ? "-" + text : text;
}

DayOfWeek Culture::FirstDayOfWeek() {
  return static_cast<DayOfWeek>(CurrentPlatform().device->SystemRegion().firstDayOfWeek);
}

}  // namespace tavik
