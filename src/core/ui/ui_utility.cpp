/*
 * Turns a screen size in pixels into a canvas scale and, by dividing by it, into the canvas's size
 * in its own units.
 */
#include "core/ui/ui_utility.h"

#include <cmath>

#include "platform/platform.h"
#include "platform/window.h"

namespace tavik {

float UIUtility::GetCanvasScale(const CanvasScaler& canvasScaler) {
  return GetCanvasScale(canvasScaler, ScreenSize());
}

float UIUtility::GetCanvasScale(const CanvasScaler& canvasScaler, Vec2 screen) {
  const Vec2 ratio = screen / canvasScaler.referenceResolution;
  const float m = canvasScaler.matchWidthOrHeight;
  // A weighted geometric mean of both ratios: at a weight of 0.5, a 720x5120 screen against
  // 720x1280 gives 1 * 2 = 2, and so a canvas of 360x2560.
  return std::pow(ratio.x, 1 - m) * std::pow(ratio.y, m);
}

Vec2 UIUtility::GetCanvasSize(const CanvasScaler& canvasScaler) {
  return GetCanvasSize(canvasScaler, ScreenSize());
}

Vec2 UIUtility::GetCanvasSize(const CanvasScaler& canvasScaler, Vec2 screen) {
  return screen / GetCanvasScale(canvasScaler, screen);
}

Vec2 UIUtility::ScreenSize() {
  const Window* window = CurrentPlatform().window;
  if (!window) return kScreenSize;

  const PixelSize size = window->Size();
  return {size.width, size.height};
}

}  // namespace tavik
