/*
 * Forwards each GPU call to the window's own GPU and adds the time it took to a running count. A
 * forwarding method puts a Timing on its stack first, so the time is added as the method returns,
 * once the wrapped call has finished. The wrapper is made on the first GetGpu, and the two Take
 * methods hand over what it has gathered since they were last called.
 */
#include "timed_window.h"

#include <utility>
#include <vector>

#include "measure.h"

namespace tavik::bench {

class TimedWindow::TimedGpu : public Gpu {
 public:
  explicit TimedGpu(Gpu& gpu) : gpu_(gpu) {}

  std::unique_ptr<GpuTexture> CreateTexture(const Picture& picture) override {
    const Timing timing(*this);
    // Noted before the call, so a texture whose making throws is still listed. Targets and
    // canvases are timed but not listed.
    made_.push_back(picture.size);
    return gpu_.CreateTexture(picture);
  }

  std::unique_ptr<GpuTexture> CreateTarget(PixelSize size) override {
    const Timing timing(*this);
    return gpu_.CreateTarget(size);
  }

  void Draw(const GpuPass& pass, std::span<const GpuVertex> vertices,
            std::span<const GpuBatch> batches) override {
    const Timing timing(*this);
    gpu_.Draw(pass, vertices, batches);
  }

  std::unique_ptr<GpuTexture> CreateCanvas(PixelSize size) override {
    const Timing timing(*this);
    return gpu_.CreateCanvas(size);
  }

  Picture ReadPixels(const GpuTexture& target) override {
    const Timing timing(*this);
    return gpu_.ReadPixels(target);
  }

  void ShowCanvas(const GpuTexture& canvas, PixelRect area) override {
    const Timing timing(*this);
    gpu_.ShowCanvas(canvas, area);
  }

  Picture ReadWindow(PixelSize size) override {
    const Timing timing(*this);
    return gpu_.ReadWindow(size);
  }

  // Reading resets: calls of 2 ms and 3 ms give 5, and asking again at once gives 0.
  double TakeMilliseconds() { return std::exchange(milliseconds_, 0); }
  std::vector<PixelSize> TakeTexturesMade() { return std::exchange(made_, {}); }

 private:
  /// Adds the time until it goes to the count.
  class Timing {
   public:
    explicit Timing(TimedGpu& gpu) : gpu_(gpu) {}
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;
    ~Timing() { gpu_.milliseconds_ += MillisecondsSince(start_); }

   private:
    TimedGpu& gpu_;
    Clock::time_point start_ = Clock::now();
  };

  Gpu& gpu_;
  double milliseconds_ = 0;
  std::vector<PixelSize> made_;
};

TimedWindow::TimedWindow(Window& window) : window_(window) {}

// Defined here because the unique_ptr needs the whole of TimedGpu to destroy it, and the header
// only declares that class.
TimedWindow::~TimedWindow() = default;

Gpu& TimedWindow::GetGpu() {
  if (!gpu_) gpu_ = std::make_unique<TimedGpu>(window_.GetGpu());
  return *gpu_;
}

double TimedWindow::TakeGlMilliseconds() {
  return gpu_ ? gpu_->TakeMilliseconds() : 0;
}

std::vector<PixelSize> TimedWindow::TakeTexturesMade() {
  return gpu_ ? gpu_->TakeTexturesMade() : std::vector<PixelSize>{};
}

}  // namespace tavik::bench
