/*
 * Fits the screen into the window by the smaller of the two ratios, and converts points both ways
 * through that viewport, turning y over.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace tavik {

PixelRect Screen::Viewport(PixelSize window) {
  const float scale = std::min(window.width / kScreenSize.x, window.height / kScreenSize.y);
  // At least one pixel, even in an empty window, because FromWindow divides by both sizes.
  const int width = std::max(1, static_cast<int>(std::lround(kScreenSize.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(kScreenSize.y * scale)));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Vec2 Screen::FromWindow(Vec2 pixel, PixelSize window) {
  const PixelRect view = Viewport(window);
  return Vec2(pixel.x - view.x, view.y + view.height - pixel.y) *
         (kScreenSize / Vec2(view.width, view.height));
}

Vec2 Screen::ToWindow(Vec2 screenPoint, PixelSize window) {
  const PixelRect view = Viewport(window);
  const Vec2 offset = screenPoint * (Vec2(view.width, view.height) / kScreenSize);
  return {view.x + offset.x, view.y + view.height - offset.y};
}

}  // namespace tavik
