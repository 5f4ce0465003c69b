/*
 * Wraps an SDL window with a GL surface and turns SDL's events into the game's own. `PollEvent`
 * drains the queue through `Translate`, which passes keys to `TranslateKey` and window changes to
 * `TranslateChange`. On the way these note two states: whether the window is minimized, and
 * whether its picture may be lost. Drawing reaches the display as a whole by a buffer swap, or in
 * part through the `AreaPresenter` where there is one.
 */
#include "platform/desktop/desktop_window.h"

#include <SDL.h>

#include <utility>

#include "platform/desktop/area_presenter.h"
#include "platform/desktop/desktop_keys.h"
#include "platform/desktop/gl_surface.h"

namespace tavik {
namespace {

using Type = WindowEvent::Type;

// The window can shrink to this fraction of the size it was asked for.
constexpr int kSmallestFraction = 4;

class DesktopWindow : public Window {
 public:
  DesktopWindow(const std::string& title, PixelSize size) : surface(GlSurface::Kind::OnDisplay, title, size) {
    // A window asked for at 1280 by 720 can shrink to 320 by 180.
    SDL_SetWindowMinimumSize(surface.Handle(), size.width / kSmallestFraction,
                             size.height / kSmallestFraction);
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input already on; it is turned off until `SetTextInput` asks for it.
    SDL_StopTextInput();
    // Needs the surface's GL context to be current, since the lookup asks GLX for it.
    areaPresenter = AreaPresenter::For(surface.Handle());
  }

  std::optional<WindowEvent> PollEvent() override {
    SDL_Event event;
    // Events without a meaning for the game are skipped here, so an empty result means that the
    // queue is empty, not that one event was ignored.
    while (SDL_PollEvent(&event)) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  PixelSize Size() const override {
    PixelSize size;
    SDL_GL_GetDrawableSize(surface.Handle(), &size.width, &size.height);
    return size;
  }

  void SetTextInput(bool enabled) override { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }
  Gpu& GetGpu() override { return surface.GetGpu(); }
  void Present() override { SDL_GL_SwapWindow(surface.Handle()); }

  // Only the part that changed goes to the display, where it can: on software GL under X, presenting the
  // whole window costs about as much as drawing it.
  void PresentArea(PixelRect area) override {
    if (!areaPresenter) return Present();
    areaPresenter->Present(area, Size());
  }

  // Copying an area leaves the back buffer as it was, whereas a swap leaves its contents
  // undefined. Without a presenter `PresentArea` swaps too, so the old picture cannot be built
  // upon.
  bool KeepsPicture() const override { return areaPresenter.has_value(); }
  // Reading the flag clears it, so each loss is reported once; a second caller would miss it.
  bool TakePictureLost() override { return std::exchange(pictureLost, false); }

 private:
  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                            event.button.x, event.button.y);
      case SDL_MOUSEMOTION:
        return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: {
        WindowEvent wheel = PointerEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        // Both wheel directions become one number: a step up gives 1, a step to the right gives
        // -1.
        wheel.wheel = event.wheel.preciseY - event.wheel.preciseX;
        return wheel;
      }
      case SDL_TEXTINPUT:
        return WindowEvent{.type = Type::Text, .text = event.text.text};
      case SDL_KEYDOWN:
        return TranslateKey(event.key);
      case SDL_WINDOWEVENT:
        return TranslateChange(event.window);
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        pictureLost = true;
        return std::nullopt;
      case SDL_QUIT:
        return WindowEvent{.type = Type::Close};
      default:
        return std::nullopt;
    }
  }

  std::optional<WindowEvent> TranslateChange(const SDL_WindowEvent& event) {
    // Done before the switch, because some of these changes, such as being exposed, yield no event
    // and would otherwise leave no trace.
    if (LosesPicture(event.event)) pictureLost = true;
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowEvent{.type = Type::FocusGained};
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowEvent{.type = Type::FocusLost};
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized = true;
        return WindowEvent{.type = Type::Minimized};
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        // SDL also sends these when a window is maximized, or returns from that to its normal
        // size. Only a window that was minimized counts as restored, so each `Restored` follows a
        // `Minimized`.
        if (!minimized) return std::nullopt;
        minimized = false;
        return WindowEvent{.type = Type::Restored};
      default:
        return std::nullopt;
    }
  }

  // On a dense display the pointer is reported in units larger than a pixel.
  WindowEvent PointerEvent(Type type, int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(surface.Handle(), &width, nullptr);
    // With a drawable 2560 wide in a window of 1280 units the density is 2, and a pointer at x 100
    // lands on pixel 200. The width's ratio serves both axes.
    const float density = static_cast<float>(Size().width) / width;
    return {.type = type, .x = x * density, .y = y * density};
  }

  // What the display may have let go of: the window's pixels, when it shows the window again or anew.
  static bool LosesPicture(Uint8 change) {
    switch (change) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
      default:
        return false;
    }
  }

  // Declared first, so it is built before and destroyed after the presenter, which keeps the
  // window's display and drawable without owning them.
  GlSurface surface;
  std::optional<AreaPresenter> areaPresenter;
  bool minimized = false;
  // Starts true, since nothing has been drawn yet that the first frame could build upon.
  bool pictureLost = true;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size) {
  return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace tavik
