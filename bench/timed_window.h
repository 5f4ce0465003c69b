#pragma once

#include <memory>
#include <vector>

#include "platform/gpu.h"
#include "platform/window.h"

namespace tavik::bench {

/// The game's window, whose GPU counts the time spent in GL's hands: each draw (the upload of the vertices,
/// the state, llvmpipe's vertex work and binning in the calling thread), each texture made and each picture
/// read. The edits of a texture that exists are left to the caller's time.
class TimedWindow : public Window {
 public:
  explicit TimedWindow(Window& window);
  ~TimedWindow() override;

  std::optional<WindowEvent> PollEvent() override { return window_.PollEvent(); }
  PixelSize Size() const override { return window_.Size(); }
  void SetTextInput(bool enabled) override { window_.SetTextInput(enabled); }
  Gpu& GetGpu() override;
  void Present() override { window_.Present(); }
  void PresentArea(PixelRect area) override { window_.PresentArea(area); }
  bool KeepsPicture() const override { return window_.KeepsPicture(); }
  bool TakePictureLost() override { return window_.TakePictureLost(); }

  /// The milliseconds spent in GL since the last time this was asked.
  double TakeGlMilliseconds();
  /// The sizes of the textures made since the last time this was asked.
  std::vector<PixelSize> TakeTexturesMade();

 private:
  class TimedGpu;

  Window& window_;
  std::unique_ptr<TimedGpu> gpu_;
};

}  // namespace tavik::bench
