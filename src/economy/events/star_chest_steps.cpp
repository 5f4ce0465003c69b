/*
 * Holds the gift of each star chest step in a constant table and hands out references into it.
 */
#include "economy/events/star_chest_steps.h"

#include <array>

namespace tavik {
namespace {

using enum RewardType;

// The index is the step, so the rows must stay in line with StarChestEvent::starRequire: the gift
// in row 3 costs the 12 stars at index 3 there. Columns are coins, seconds of unlimited lives,
// items and position.
const std::array<ChestGift, 16> kSteps = {{
    {100, 1800, {}, "starchest_step0"},
    {200, 0, {{Tool1, 1, true}}, "starchest_step1"},
    {400, 0, {}, "starchest_step2"},
    {300, 0, {{ToolUndo, 1}}, "starchest_step_3"},
    {350, 0, {{Tool3, 1}}, "starchest_step_4"},
    {400, 900, {}, "starchest_step5"},
    {400, 0, {{Tool4, 1}}, "starchest_step_6"},
    {700, 0, {}, "starchest_step_7"},
    {450, 0, {{ToolUndo, 2}}, "starchest_step_8"},
    {450, 0, {{Tool5, 1}}, "starchest_step_9"},
    {450, 0, {{Tool1, 2}}, "starchest_step_10"},
    {500, 0, {{Tool6, 1}}, "starchest_step_11"},
    {500, 0, {{Tool3, 2}}, "starchest_step_12"},
    {1000, 0, {}, "starchest_step_13"},
    {600, 0, {{Tool1, 3}, {ToolUndo, 1}}, "starchest_step_14"},
    {600, 0, {{Tool3, 2}, {ToolUndo, 1}}, "starchest_step_15"},
}};

const ChestGift kPastTheLastStep = {2000, 1800, {}, "PopupRewardNewRoom"};

}  // namespace

const ChestGift& ChestGiftOf(int step) {
  // Checking both ends lets a caller pass a saved step as it is.
  if (step < 0 || step >= std::ssize(kSteps)) return kPastTheLastStep;
  return kSteps[step];
}

}  // namespace tavik
