#pragma once

// Where the play screen's controls stand, in canvas units from the screen's middle. The board's camera shows
// 36 world units of height, so a world unit is 1280 / 36 canvas units.

#include "engine/base/math.h"

namespace tavik::PlayLayout {

inline constexpr float kCanvasUnitsPerWorldUnit = 1280.0f / 36.0f;

inline Vec2 CanvasPointOf(Vec3 world) {
  return Vec2(world) * kCanvasUnitsPerWorldUnit;
}

// The display that hangs from the top edge.
inline constexpr Vec2 kDisplayAt{0, 562};
inline constexpr Vec2 kDisplaySize{704, 156};
inline constexpr Vec2 kTargetRowCentre{240, 6};
inline constexpr float kTargetPitch = 54;

// The combo counter slides in between the board and the piles, at the right.
inline constexpr Vec3 kComboShown{190, -232, 0};
inline constexpr Vec3 kComboHidden{600, -232, 0};
inline constexpr Vec2 kPraiseAt{0, 110};

// The bottom bar, above the banner ad's 80 units.
inline constexpr float kBarY = -478;
inline constexpr float kMenuX = -292;
inline constexpr float kFirstToolX = -168;
inline constexpr float kToolPitch = 112;
inline constexpr float kFlowersX = 178;
inline constexpr float kCollectionX = 292;

// The pile row: the undo at its right end, the save slot between the waste and the undo.
inline constexpr Vec2 kUndoAt{262, -338};
inline constexpr float kPileRowY = -338;
inline constexpr Vec2 kHandAt{-120, kPileRowY};
inline constexpr Vec2 kBossAt{-270, kPileRowY};
inline constexpr Vec2 kPileBadgeOffset{42, -62};

}  // namespace tavik::PlayLayout
