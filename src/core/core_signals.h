#pragma once

#include <string>

#include "engine/base/signal.h"

namespace tavik {

/// What the core tells the folders above it. The application connects them.
struct CoreSignals {
  /// Coins are about to move: "in" or "out", where, for what, and the change in decimal.
  static inline Signal<std::string, std::string, std::string, std::string> coinTracking;

  /// A tool's count is about to change: "in" or "out", where, and the tool's index (-1 is the undo).
  static inline Signal<std::string, std::string, int> boosterTracking;

  /// The name of an analytics event that has no parameters.
  static inline Signal<std::string> analyticsEvent;

  /// The boot scene has come up, and is leaving for the home scene.
  static inline Signal<> loadingStarted;
  static inline Signal<> loadingFinished;

  /// Popups and panels switch the banners. The text says who asks.
  static inline Signal<> showBannerRectangle;
  static inline Signal<> hideBannerRectangle;
  static inline Signal<std::string> showBanner;
  static inline Signal<> hideBanner;

  /// The screen groups of the card scene come and go.
  static inline Signal<> playScreenOpened;
  static inline Signal<> playScreenClosed;
  static inline Signal<> levelMapShown;

  /// False when a panel opens over the play screen, true when the last one leaves.
  static inline Signal<bool> boardCanTouch;

  /// The tool that the older tool-unlock panel is to show when it is next entered.
  static inline Signal<int> toolUnlockPanelIndex;
};

/// How a gain or a loss is named in the tracking signals.
inline std::string TrackingDirection(int change) {
  return change > 0 ? "in" : "out";
}

}  // namespace tavik
