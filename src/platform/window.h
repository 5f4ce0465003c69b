#pragma once

#include <optional>
#include <string>

#include "platform/picture.h"

namespace tavik {

class Gpu;

enum class Key { Back, Backspace, Return, Space };

struct WindowEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Text,
    KeyDown,
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    Close,
  };

  Type type = Type::PointerMove;
  float x = 0;  // Where the pointer is, in pixels from the window's top left.
  float y = 0;
  float wheel = 0;  // Notches, positive away from the player.
  Key key = Key::Back;
  std::string text;  // What was typed, in UTF-8.
};

// Where the game is shown, and where its input comes from.
class Window {
 public:
  virtual ~Window() = default;

  // The oldest event that has not been taken yet.
  virtual std::optional<WindowEvent> PollEvent() = 0;
  virtual PixelSize Size() const = 0;
  // Says whether a text field has the focus. Text events come only while one has.
  virtual void SetTextInput(bool enabled) = 0;

  // Throws std::runtime_error when there is nothing to draw with.
  virtual Gpu& GetGpu() = 0;
  // Shows what has been drawn. It may wait for the display, but the caller cannot count on that.
  virtual void Present() = 0;
  // The same, when only `area` (in pixels from the top left) differs from the picture shown. A window that
  // keeps its picture shows that part alone.
  virtual void PresentArea(PixelRect /*area*/) { Present(); }
  // Whether what was drawn into the window stays there once shown by PresentArea, so that the next picture
  // need only be drawn where it differs.
  virtual bool KeepsPicture() const { return false; }
  // Whether what the window shows may have been lost since this was last asked: it was exposed, resized or
  // restored, or its GPU lost what it held. Its next picture is then drawn whole.
  virtual bool TakePictureLost() = 0;
};

}  // namespace tavik
