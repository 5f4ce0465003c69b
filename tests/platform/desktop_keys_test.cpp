// The keys of the desktop window that the game hears, and those it does not.

#include "platform/desktop/desktop_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace tavik {
namespace {

// The braces zero the fields that are not set here, so a case differs from another only in its key
// and repeat flag.
SDL_KeyboardEvent Press(SDL_Keycode code, bool repeat = false) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.state = SDL_PRESSED;
  event.repeat = repeat ? 1 : 0;
  event.keysym.sym = code;
  return event;
}

TEST(DesktopKeys, TranslateTheGamesKeysAndRepeatOnlyBackspace) {
  // An empty key means that the translation must return no event at all.
  struct Case {
    SDL_Keycode code;
    bool repeat;
    std::optional<Key> key;
  };
  // Backspace is expected both pressed and held, while Escape, Return and Space give nothing when
  // held.
  const Case cases[] = {
      {SDLK_ESCAPE, false, Key::Back},        {SDLK_AC_BACK, false, Key::Back},
      {SDLK_RETURN, false, Key::Return},      {SDLK_KP_ENTER, false, Key::Return},
      {SDLK_SPACE, false, Key::Space},        {SDLK_BACKSPACE, false, Key::Backspace},
      {SDLK_BACKSPACE, true, Key::Backspace}, {SDLK_ESCAPE, true, std::nullopt},
      {SDLK_RETURN, true, std::nullopt},      {SDLK_SPACE, true, std::nullopt},
      {SDLK_a, false, std::nullopt},          {SDLK_TAB, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<WindowEvent> event = TranslateKey(Press(c.code, c.repeat));
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.code) << (c.repeat ? " held" : ""));
    // Stops the test on a mismatch, since the key read below would be missing if an event came
    // unexpectedly.
    ASSERT_EQ(event.has_value(), c.key.has_value());
    // Both are empty here, as expected, so there is nothing more to compare.
    if (!event) continue;
    EXPECT_EQ(event->type, WindowEvent::Type::KeyDown);
    EXPECT_EQ(event->key, *c.key);
  }
}

}  // namespace
}  // namespace tavik
