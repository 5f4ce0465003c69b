#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "platform/gpu.h"

namespace tavik {

/// The GPU's copies of textures: made at first use, and dropped when long unused.
class TextureCache {
 public:
  /// Starts a frame in a window of `density` pixels to a screen unit.
  void BeginFrame(float density);

  /// The copy stays valid until the next frame begins.
  GpuTexture& Get(Gpu& gpu, Texture& texture);

 private:
  struct Entry {
    Ref<Texture> texture;
    std::unique_ptr<GpuTexture> copy;
    long long lastUsed = 0;
  };

  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<Entry> orphans_;  // Of textures that went during this frame, which may still draw them.
  long long frame_ = 0;
  float density_ = 1;
};

}  // namespace tavik
