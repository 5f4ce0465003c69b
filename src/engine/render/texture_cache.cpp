#include "engine/render/texture_cache.h"

#include <utility>

namespace tavik {
namespace {

/// Twenty seconds of drawing.
constexpr long long kFramesKeptUnused = 20LL * 60;

}  // namespace

void TextureCache::BeginFrame(float density) {
  ++frame_;
  density_ = density;
  orphans_.clear();
  std::erase_if(entries_, [this](const auto& pair) {
    const Entry& entry = pair.second;
    return !entry.texture || (frame_ - entry.lastUsed > kFramesKeptUnused && entry.texture->IsRestorable());
  });
}

GpuTexture& TextureCache::Get(Gpu& gpu, Texture& texture) {
  Entry& entry = entries_[&texture];
  if (!entry.texture) orphans_.push_back(std::exchange(entry, {.texture = texture}));
  entry.lastUsed = frame_;
  texture.Upload(gpu, density_, entry.copy);
  return *entry.copy;
}

}  // namespace tavik
