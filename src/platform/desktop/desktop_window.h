#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace tavik {

// Opens a resizable window of the shape of `size`, smaller where the display needs it. SIGINT and SIGTERM
// arrive as Close events. Throws std::runtime_error when there is no display or no OpenGL ES 3.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size);

}  // namespace tavik
