/*
 * Wraps another GPU and hands out its textures inside `VersionedTexture`, which pairs each with a
 * version. Calls that take textures unwrap them before passing them on, so the GPU below sees only
 * its own. Updating a texture or drawing into it gives it a new version, while reading or showing
 * it does not.
 */
#include "engine/render/versioned_gpu.h"

namespace tavik {
namespace {

// Counts from 1, which leaves 0 to mean no texture. The one counter serves every `VersionedGpu`,
// so versions never repeat between them either.
std::uint64_t NewVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

class VersionedTexture : public GpuTexture {
 public:
  explicit VersionedTexture(std::unique_ptr<GpuTexture> texture) : texture(std::move(texture)) {}

  PixelSize Size() const override { return texture->Size(); }

  void Update(const Picture& picture, PixelRect area) override {
    texture->Update(picture, area);
    version = NewVersion();
  }

  // The cast is unchecked: the texture must be one that a `VersionedGpu` made. Null stays null, as
  // for a batch without a second texture.
  static GpuTexture* Inner(const GpuTexture* texture) {
    return texture ? static_cast<const VersionedTexture*>(texture)->texture.get() : nullptr;
  }

  std::unique_ptr<GpuTexture> texture;
  std::uint64_t version = NewVersion();
};

std::unique_ptr<GpuTexture> Versioned(std::unique_ptr<GpuTexture> texture) {
  return std::make_unique<VersionedTexture>(std::move(texture));
}

}  // namespace

std::uint64_t VersionedGpu::VersionOf(const GpuTexture* texture) {
  return texture ? static_cast<const VersionedTexture*>(texture)->version : 0;
}

std::unique_ptr<GpuTexture> VersionedGpu::CreateTexture(const Picture& picture) {
  return Versioned(gpu_.CreateTexture(picture));
}

std::unique_ptr<GpuTexture> VersionedGpu::CreateTarget(PixelSize size) {
  return Versioned(gpu_.CreateTarget(size));
}

std::unique_ptr<GpuTexture> VersionedGpu::CreateCanvas(PixelSize size) {
  return Versioned(gpu_.CreateCanvas(size));
}

void VersionedGpu::Draw(const GpuPass& pass, std::span<const GpuVertex> vertices,
                        std::span<const GpuBatch> batches) {
  // The caller's batches are read-only, so the textures are swapped in a copy, kept as a member to
  // reuse its memory.
  batches_.assign(batches.begin(), batches.end());
  for (GpuBatch& batch : batches_) {
    batch.state.texture = VersionedTexture::Inner(batch.state.texture);
    batch.state.secondTexture = VersionedTexture::Inner(batch.state.secondTexture);
  }
  GpuPass inner = pass;
  inner.target = VersionedTexture::Inner(pass.target);
  gpu_.Draw(inner, vertices, batches_);
  // `pass` still holds the wrapper, which `inner` no longer does. Even a pass without batches
  // counts as a change.
  if (pass.target) static_cast<VersionedTexture*>(pass.target)->version = NewVersion();
}

Picture VersionedGpu::ReadPixels(const GpuTexture& target) {
  return gpu_.ReadPixels(*VersionedTexture::Inner(&target));
}

void VersionedGpu::ShowCanvas(const GpuTexture& canvas, PixelRect area) {
  gpu_.ShowCanvas(*VersionedTexture::Inner(&canvas), area);
}

}  // namespace tavik
