#pragma once

// The names of the booster panels' texts in `data/older_texts.json`.

#include <array>
#include <vector>

#include "core/localization/older_text.h"

namespace tavik::BoosterTexts {

inline constexpr OlderText kBoosters{"booster.boosters"};
inline constexpr OlderText kBooster{"booster.booster"};
inline constexpr OlderText kNewBooster{"booster.new_booster"};
inline constexpr OlderText kClaim{"booster.claim"};

/// The name and the line that each tool (0 to 5) is shown with.
struct ToolText {
  OlderText name;
  OlderText line;
};
inline constexpr std::array<ToolText, 6> kTools = {{
    {OlderText{"booster.tool_0_name"}, OlderText{"booster.tool_0_line"}},
    {OlderText{"booster.tool_1_name"}, OlderText{"booster.tool_1_line"}},
    {OlderText{"booster.tool_2_name"}, OlderText{"booster.tool_2_line"}},
    {OlderText{"booster.tool_3_name"}, OlderText{"booster.tool_3_line"}},
    {OlderText{"booster.tool_4_name"}, OlderText{"booster.tool_4_line"}},
    {OlderText{"booster.tool_5_name"}, OlderText{"booster.tool_5_line"}},
}};

/// Every name above, for the check that the table holds them all.
std::vector<OlderText> All();

}  // namespace tavik::BoosterTexts
