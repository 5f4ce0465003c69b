#include "engine/render/texture_cache.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavik {
namespace {

/// Twenty seconds of drawing.
constexpr long long kFramesKeptUnused = 20LL * 60;

/// Gives the memory of freed pictures back to the system. The allocator keeps large freed blocks within its
/// heap, where they would still count as resident.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void TextureCache::BeginFrame(float density) {
  ++frame_;
  density_ = density;
  orphans_.clear();
  DropIf(kFramesKeptUnused);
}

GpuTexture& TextureCache::Get(Gpu& gpu, Texture& texture) {
  Entry& entry = entries_[&texture];
  if (!entry.texture) orphans_.push_back(std::exchange(entry, {.texture = texture}));
  entry.lastUsed = frame_;
  texture.Upload(gpu, density_, entry.copy);
  return *entry.copy;
}

void TextureCache::EndFrame() {
  if (!std::exchange(dropUnshown_, false)) return;
  DropIf(0);
  orphans_.clear();
  ReturnFreedMemory();
}

/// Drops the copies of textures that have gone, and those unused for longer than `unusedFor` frames that
/// can be made again.
void TextureCache::DropIf(long long unusedFor) {
  std::erase_if(entries_, [this, unusedFor](const auto& pair) {
    const Entry& entry = pair.second;
    return !entry.texture || (frame_ - entry.lastUsed > unusedFor && entry.texture->IsRestorable());
  });
}

}  // namespace tavik
