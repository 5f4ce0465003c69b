/*
 * Hands out events in the order they were pushed, and creates its hidden GL surface on the first
 * call of GetGpu, which can therefore throw; later calls reuse it.
 */
#include "platform/desktop/offscreen_window.h"

#include "platform/desktop/gl_surface.h"

namespace tavik {

OffscreenWindow::OffscreenWindow(PixelSize size) : size(size) {}

OffscreenWindow::~OffscreenWindow() = default;

std::optional<WindowEvent> OffscreenWindow::PollEvent() {
  if (events.empty()) return std::nullopt;
  WindowEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

Gpu& OffscreenWindow::GetGpu() {
  if (!surface) surface = std::make_unique<GlSurface>(GlSurface::Kind::Offscreen, "", size);
  return surface->GetGpu();
}

}  // namespace tavik
