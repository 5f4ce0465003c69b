#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gpu.h"

namespace tavik {

/// A GPU whose textures count their changes, so that a picture can be told from the last by what it would
/// be drawn with. Each texture it makes has a version that no texture has had before, and a new one at each
/// change of its pixels: an update, or a draw into it.
class VersionedGpu : public Gpu {
 public:
  explicit VersionedGpu(Gpu& gpu) : gpu_(gpu) {}

  /// Of a texture that this GPU made, or 0 for none.
  static std::uint64_t VersionOf(const GpuTexture* texture);

  std::unique_ptr<GpuTexture> CreateTexture(const Picture& picture) override;
  std::unique_ptr<GpuTexture> CreateTarget(PixelSize size) override;
  std::unique_ptr<GpuTexture> CreateCanvas(PixelSize size) override;
  void Draw(const GpuPass& pass, std::span<const GpuVertex> vertices,
            std::span<const GpuBatch> batches) override;
  Picture ReadPixels(const GpuTexture& target) override;
  void ShowCanvas(const GpuTexture& canvas, PixelRect area) override;
  Picture ReadWindow(PixelSize size) override { return gpu_.ReadWindow(size); }

 private:
  Gpu& gpu_;
  std::vector<GpuBatch> batches_;  // Handed on, with the textures that the GPU below made.
};

}  // namespace tavik
