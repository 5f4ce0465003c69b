#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "platform/window.h"

namespace tavik {

class Camera;

/// What the player does in this frame. Points are screen points: units of `kScreenSize`, y up.
class Input {
 public:
  static bool PointerDown();
  static Vec2 PointerPosition();

  /// Whether the latest press landed on a graphic that takes presses.
  static bool UiTookPress();

  /// A press of this frame that is meant for what lies beneath the UI.
  static bool BoardPointerDown() { return PointerDown() && !UiTookPress(); }

  static bool KeyDown(Key key);
  static const std::string& TypedText();

  /// The pointer is down, or a key or the wheel was used.
  static bool AnyInput();

  /// While false, graphics still stop presses, but no pointer handler hears of them.
  static inline bool uiEnabled = true;

  /// What this camera shows works even while `uiEnabled` is false.
  static inline Ref<Camera> overlayCamera;

  /// Hides this frame's key from everything that asks later.
  static void ConsumeKey(Key key);

  // For the engine's loop

  /// Keeps an event of the window for the next frame.
  static void Feed(const WindowEvent& event, PixelSize window);

  /// Takes up what was fed, and tells the pointer handlers.
  static void BeginFrame();

  /// Forgets what was fed, and ends a press without a click.
  static void Cancel();
};

}  // namespace tavik
