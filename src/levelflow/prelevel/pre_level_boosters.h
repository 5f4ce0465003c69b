#pragma once

#include <array>

namespace tavik {

/// The three boosters that a level can start with. Slot i holds tool i + 3.
struct PreLevelBooster {
  int tool;
  int unlockLevel;         // the next level from which the slot opens
  const char* reportName;  // in the level report of a choice
};

inline constexpr std::array<PreLevelBooster, 3> kPreLevelBoosters = {{
    {3, 19, "HeadGameBooster_Card_Review"},
    {4, 28, "HeadGameBooster_KinhLup_ViewAllCard"},
    {5, 47, "HeadGameBooster_Unlock_All_Card"},
}};

/// What a booster slot shows.
struct SlotLook {
  bool grey;       // the picture, while the tool is locked
  bool mark;       // the tick of a chosen booster
  bool count;      // the badge
  bool countText;  // the number on the badge
  bool plus;       // the plus of an empty slot
  bool countSlot;  // the badge's disc
  bool lock;       // the padlock

  bool operator==(const SlotLook&) const = default;
};

constexpr SlotLook SlotLookOf(bool locked, int count, bool chosen) {
  return {.grey = locked,
          .mark = !locked && chosen && count > 0,
          .count = !locked && !chosen,
          .countText = !chosen && count != 0,
          .plus = !locked && count == 0,
          .countSlot = !locked || count > 0,
          .lock = locked};
}

}  // namespace tavik
