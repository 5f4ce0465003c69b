#include "platform/desktop/gl_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/gl_gpu.h"
#include "platform/desktop/large_blocks.h"

namespace tavik {
namespace {

// How much of the desktop a new window may take, leaving room for its frame.
constexpr float kDisplayShare = 0.92f;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Without a display SDL falls back on a driver that shows nothing, which only serves those who ask for it.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Only the display systems that the environment names are tried, so that the others print nothing of their
// own. Answers whether there is one.
bool ChooseDisplaySystem() {
  if (IsSet("SDL_VIDEODRIVER")) return true;
  const bool wayland = IsSet("WAYLAND_DISPLAY") && IsSet("XDG_RUNTIME_DIR");
  const bool x11 = IsSet("DISPLAY");
  if (wayland != x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland" : "x11");
  return wayland || x11;
}

PixelSize FitToDisplay(PixelSize size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const float scale =
      std::min({1.0f, kDisplayShare * desktop.w / size.width, kDisplayShare * desktop.h / size.height});
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

SDL_Window* CreateWindow(GlSurface::Kind kind, const std::string& title, PixelSize size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  if (kind == GlSurface::Kind::Offscreen) {
    return SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  size = FitToDisplay(size);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                          size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  if (kind == Kind::OnDisplay && !ChooseDisplaySystem()) {
    throw std::runtime_error("There is no display to open a window on");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (FellBackOnBlindDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on");
  }
}

GlSurface::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(Kind kind, const std::string& title, PixelSize size)
    : video(kind),
      window(CreateWindow(kind, title, size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context) Fail("OpenGL ES 3 is not available");
  KeepLargeBlocksApart();
  gpu = CreateGlGpu();
}

}  // namespace tavik

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps memory in its globals. Were it unloaded, the leak check would report all of that.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
#endif
