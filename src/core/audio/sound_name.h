#pragma once

#include <string_view>

namespace tavik {

/// The sounds of the card game, numbered from 0 without gaps.
enum class SoundName {
  ButtonClick,
  PlayStar,
  PassStar1,
  PassStar2,
  PassStar3,
  PassScore,
  PickHandCard,
  PickTableCard,
  CantPickCard,
  PickCombo1,
  PickCombo2,
  PickCombo3,
  PickCombo4,
  PickCombo5,
  PickCombo6,
  PickCombo7,
  PickCombo8,
  PickCombo9,
  PickCombo10,
  UseTool,
  BonusGet,
  Pass,
  Fail,
  PickKey,
  BreakLock,
  BreakBandage,
  BreakMoss,
  BreakVine,
  GoldCollcet,
  LevelNext,
  Knife,
  good1,
  good2,
  good3,
  good4,
  good5,
  good6,
  good7,
  good8,
};

inline constexpr int kSoundNameCount = static_cast<int>(SoundName::good8) + 1;

/// The member's name, which is also the name of its file.
std::string_view NameOf(SoundName sound);

}  // namespace tavik
