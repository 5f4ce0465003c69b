#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "platform/gpu.h"

namespace tavik {

/// The GPU's copies of textures: made at first use, and dropped when long unused or when the scene that drew
/// them has gone. A texture asked for by `PrepareTexture` is prepared away from the frames before its first
/// use.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  /// What was prepared and not drawn is let go.
  ~TextureCache();

  /// Starts a frame in a window of `density` pixels to a screen unit.
  void BeginFrame(float density);

  /// The copy stays valid until the next frame begins.
  GpuTexture& Get(Gpu& gpu, Texture& texture);

  /// Ends the frame. Once `DropUnshown` has been asked for, the copies that this frame did not draw and that
  /// can be made again are dropped, and their memory is given back.
  void EndFrame();

  /// Asks for the copies that were not drawn since `sceneFrame` began to be dropped at the end of this frame:
  /// those that only the scenes before the one that it shows drew. What was prepared for them goes too.
  void DropUnshown(long long sceneFrame) { dropUnshownBefore_ = sceneFrame; }

  /// The frame that began last.
  long long Frame() const { return frame_; }

 private:
  struct Entry {
    Ref<Texture> texture;
    std::unique_ptr<GpuTexture> copy;
    long long lastUsed = 0;
  };

  /// A texture asked for by `PrepareTexture`, until it is drawn.
  struct Preparing {
    Ref<Texture> texture;
    long long askedAt = 0;
  };

  void DropIf(long long unusedFor);
  void StartPreparing();
  void ForgetUndrawnPreparations();
  void ForgetPreparationsBefore(long long sceneFrame);
  void ForgetPreparationsIf(const std::function<bool(const Preparing&)>& undrawnTooLong);
  bool HasCopy(const Texture& texture) const;
  bool IsPreparing(const Texture& texture) const;

  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<Preparing> preparing_;
  std::vector<Entry> orphans_;  // Of textures that went during this frame, which may still draw them.
  long long frame_ = 0;
  float density_ = 1;
  std::optional<long long> dropUnshownBefore_;
};

/// Asks for `texture` to be made ready for its first picture: from the next frame on, whatever needs no GPU
/// (reading and decoding its file) runs away from the frames, so that the frame that first draws it does
/// not wait for it. For a screen that is about to appear.
void PrepareTexture(Texture& texture);

}  // namespace tavik
