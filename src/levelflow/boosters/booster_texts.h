#pragma once

// The texts of the booster panels, one in each language of `kLanguageOrder`.

#include <array>

#include "core/localization/language_order.h"

namespace tavik::BoosterTexts {

extern const LanguageTexts kBoosters;
extern const LanguageTexts kBooster;
extern const LanguageTexts kNewBooster;
extern const LanguageTexts kClaim;

/// The name and the line that each tool (0 to 5) is shown with.
struct ToolText {
  LanguageTexts name;
  LanguageTexts line;
};
extern const std::array<ToolText, 6> kTools;

}  // namespace tavik::BoosterTexts
