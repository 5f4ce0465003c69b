#pragma once

#include <array>
#include <string_view>

#include "core/localization/language_order.h"

namespace tavik {

/// The order of the language chooser's flags: the older order with Hindi before Chinese.
inline constexpr std::array<std::string_view, kLanguageCount> kFlagOrder = {
    "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",
    "German",  "Korean",  "Indian",     "Chinese", "Russian", "Italian",
};

/// Where the stored language, or else the device's, stands among the flags; 0 for neither.
inline int FlagIndex() {
  return LanguageIndex(kFlagOrder);
}

}  // namespace tavik
