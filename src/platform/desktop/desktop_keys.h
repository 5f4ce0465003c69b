#pragma once

#include <optional>

#include "platform/window.h"

struct SDL_KeyboardEvent;

namespace tavik {

/// The game's key for a key pressed in the window, or nothing for a key that the game does not use. Only
/// backspace repeats while held.
std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event);

}  // namespace tavik
