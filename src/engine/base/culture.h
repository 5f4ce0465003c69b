#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace tavik {

/// The formats of the player's region.
class Culture {
 public:
  /// With group separators and that many decimals, halves rounded away from zero: "1,234.50".
  static std::string FormatNumber(double value, int decimals = 0);
  static std::string N0(double value) { return FormatNumber(value, 0); }
  static std::string N1(double value) { return FormatNumber(value, 1); }
  static std::string N2(double value) { return FormatNumber(value, 2); }

  static DayOfWeek FirstDayOfWeek();
};

}  // namespace tavik
