/*
 * Turns a sound into its file name by using the enumerator's number as an index: PassScore is 5,
 * so it gives the sixth name.
 */
#include "core/audio/sound_name.h"

#include <array>

namespace tavik {

std::string_view NameOf(SoundName sound) {
  static constexpr std::array kNames = {
      "ButtonClick",  "PlayStar",      "PassStar1",    "PassStar2",  "PassStar3",   "PassScore",
      "PickHandCard", "PickTableCard", "CantPickCard", "PickCombo1", "PickCombo2",  "PickCombo3",
      "PickCombo4",   "PickCombo5",    "PickCombo6",   "PickCombo7", "PickCombo8",  "PickCombo9",
      "PickCombo10",  "UseTool",       "BonusGet",     "Pass",       "Fail",        "PickKey",
      "BreakLock",    "BreakBandage",  "BreakMoss",    "BreakVine",  "GoldCollcet", "LevelNext",
      "Knife",        "good1",         "good2",        "good3",      "good4",       "good5",
      "good6",        "good7",         "good8",
  };
  // Catches a name added or left out, but not two swapped, so the list must follow the
  // enumeration's order.
  static_assert(kNames.size() == kSoundNameCount);
  return kNames.at(static_cast<size_t>(sound));
}

}  // namespace tavik
