/*
 * Maps SDL key presses to the few keys the game knows, with Escape and the system's back key
 * sharing one.
 */
#include "platform/desktop/desktop_keys.h"

#include <SDL.h>

namespace tavik {

std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  using Type = WindowEvent::Type;
  const SDL_Keycode code = event.keysym.sym;
  // Must come before the repeat test, which would drop the further presses that holding the key
  // produces.
  if (code == SDLK_BACKSPACE) return WindowEvent{.type = Type::KeyDown, .key = Key::Backspace};
  if (event.repeat) return std::nullopt;

  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return WindowEvent{.type = Type::KeyDown, .key = Key::Back};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return WindowEvent{.type = Type::KeyDown, .key = Key::Return};
    case SDLK_SPACE:
      return WindowEvent{.type = Type::KeyDown, .key = Key::Space};
    default:
      return std::nullopt;
  }
}

}  // namespace tavik
