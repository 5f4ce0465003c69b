#pragma once

// What lies in front of what.

namespace tavik {

/// Sorting layers, from the back.
namespace Layer {
inline constexpr int kBackground = -2;
inline constexpr int kCard = -1;
inline constexpr int kDefault = 0;
inline constexpr int kTip = 1;
inline constexpr int kEffect = 2;
inline constexpr int kPanel = 3;
}  // namespace Layer

/// Camera depths, from the back.
namespace CameraDepth {
inline constexpr int kScene = 0;
inline constexpr int kPopups = 10;
inline constexpr int kCurtain = 20;
inline constexpr int kSystem = 30;  ///< Ads and the dialogs of outside services.
}  // namespace CameraDepth

}  // namespace tavik
