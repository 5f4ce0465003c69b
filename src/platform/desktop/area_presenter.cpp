/*
 * Looks up the GLX function that copies part of a window's back buffer to the front, and hands out
 * a presenter only where the window is an X one, a GLX context is current and the extension is
 * listed.
 */
#include "platform/desktop/area_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace tavik {

std::optional<AreaPresenter> AreaPresenter::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;

  // SDL draws an X window with GLX or with EGL: only a current GLX context has a GLX drawable.
  using GetCurrentContext = void* (*)();
  using QueryExtensions = const char* (*)(Display*, int);
  const auto current = reinterpret_cast<GetCurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!current || !query || !copy || !current()) return std::nullopt;

  Display* display = info.info.x11.display;
  const char* extensions = query(display, DefaultScreen(display));
  // A looked-up address proves nothing by itself, since GLX may return one for a function that the
  // driver lacks. The extension list decides.
  if (!extensions ||
      std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
    return std::nullopt;
  }
  return AreaPresenter(display, info.info.x11.window, copy);
#else
  (void)window;
  return std::nullopt;
#endif
}

// In a drawable 720 high, an area at y 100 and 50 high starts at row 720 - 100 - 50 = 570 from the
// bottom. `size` must be the drawable's present size, or the copy lands on the wrong rows.
void AreaPresenter::Present(PixelRect area, PixelSize size) const {
  // GLX counts rows from the bottom.
  copy_(display_, drawable_, area.x, size.height - area.y - area.height, area.width, area.height);
}

}  // namespace tavik
