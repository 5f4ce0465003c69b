#pragma once

#include <optional>

#include "platform/picture.h"

struct SDL_Window;

namespace tavik {

/// Shows a part of what was drawn into a window's back buffer, leaving the rest of the window and the back
/// buffer as they were, where the display system can: an X window drawn with GLX that has the extension for
/// copying part of the back buffer to the front.
class AreaPresenter {
 public:
  /// Nothing, where the window's display system cannot.
  static std::optional<AreaPresenter> For(SDL_Window* window);

  /// `area` in pixels from the top left of a drawable of `size`.
  void Present(PixelRect area, PixelSize size) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  AreaPresenter(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace tavik
