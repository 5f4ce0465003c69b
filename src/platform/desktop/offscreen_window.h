#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "platform/window.h"

namespace tavik {

class GlSurface;

// A window that nobody sees, fed with events by its owner. It needs no display, and no GPU until a picture
// is first asked for.
class OffscreenWindow : public Window {
 public:
  explicit OffscreenWindow(PixelSize size);
  ~OffscreenWindow() override;

  void Push(WindowEvent event) { events.push_back(std::move(event)); }

  std::optional<WindowEvent> PollEvent() override;
  PixelSize Size() const override { return size; }
  void SetTextInput(bool enabled) override { takesText = enabled; }
  // Whether a text field has the focus.
  bool TakesText() const { return takesText; }
  Gpu& GetGpu() override;
  void Present() override {}
  // Nobody sees it, and what is drawn into it stays: nothing is lost but what its owner says.
  bool KeepsPicture() const override { return true; }
  bool TakePictureLost() override { return std::exchange(pictureLost, false); }
  void LosePicture() { pictureLost = true; }

 private:
  PixelSize size;
  bool takesText = false;
  bool pictureLost = true;
  std::deque<WindowEvent> events;
  std::unique_ptr<GlSurface> surface;
};

}  // namespace tavik
