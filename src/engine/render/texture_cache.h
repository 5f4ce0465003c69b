#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "platform/gpu.h"

namespace tavik {

/// The GPU's copies of textures: made at first use, and dropped when long unused or when the scene that drew
/// them has gone.
class TextureCache {
 public:
  /// Starts a frame in a window of `density` pixels to a screen unit.
  void BeginFrame(float density);

  /// The copy stays valid until the next frame begins.
  GpuTexture& Get(Gpu& gpu, Texture& texture);

  /// Ends the frame. Once `DropUnshown` has been asked for, the copies that this frame did not draw and that
  /// can be made again are dropped, and their memory is given back.
  void EndFrame();

  /// Asks for the copies that the next frame does not draw to be dropped at its end: those of the scenes
  /// before the one that it shows.
  void DropUnshown() { dropUnshown_ = true; }

 private:
  struct Entry {
    Ref<Texture> texture;
    std::unique_ptr<GpuTexture> copy;
    long long lastUsed = 0;
  };

  void DropIf(long long unusedFor);

  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<Entry> orphans_;  // Of textures that went during this frame, which may still draw them.
  long long frame_ = 0;
  float density_ = 1;
  bool dropUnshown_ = false;
};

}  // namespace tavik
