#include "engine/render/texture_cache.h"

#include <algorithm>
#include <functional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavik {
namespace {

/// Twenty seconds of drawing.
constexpr long long kFramesKeptUnused = 20LL * 60;
/// How long what a texture was prepared with is kept for it, should it not be drawn: five seconds.
constexpr long long kFramesPreparedKept = 5LL * 60;

/// What `PrepareTexture` was asked for since the last frame began.
std::vector<Ref<Texture>>& AskedToPrepare() {
  static std::vector<Ref<Texture>> asked;
  return asked;
}

/// Gives the memory of freed pictures back to the system. The allocator keeps large freed blocks within its
/// heap, where they would still count as resident.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void PrepareTexture(Texture& texture) {
  std::vector<Ref<Texture>>& asked = AskedToPrepare();
  const bool askedAlready =
      std::ranges::any_of(asked, [&texture](const Ref<Texture>& each) { return each.Get() == &texture; });
  if (!askedAlready) asked.emplace_back(texture);
}

TextureCache::~TextureCache() {
  ForgetPreparationsIf([](const Preparing&) { return true; });
}

void TextureCache::BeginFrame(float density) {
  ++frame_;
  density_ = density;
  orphans_.clear();
  DropIf(kFramesKeptUnused);
  ForgetUndrawnPreparations();
  StartPreparing();
}

GpuTexture& TextureCache::Get(Gpu& gpu, Texture& texture) {
  Entry& entry = entries_[&texture];
  if (!entry.texture) orphans_.push_back(std::exchange(entry, {.texture = texture}));
  entry.lastUsed = frame_;
  texture.Upload(gpu, density_, entry.copy);
  return *entry.copy;
}

void TextureCache::EndFrame() {
  const std::optional<long long> sceneFrame = std::exchange(dropUnshownBefore_, std::nullopt);
  if (!sceneFrame) return;
  DropIf(frame_ - *sceneFrame);
  ForgetPreparationsBefore(*sceneFrame);
  orphans_.clear();
  ReturnFreedMemory();
}

/// Prepares the textures asked for that have no copy yet.
void TextureCache::StartPreparing() {
  for (const Ref<Texture>& texture : std::exchange(AskedToPrepare(), {})) {
    if (!texture || HasCopy(*texture) || IsPreparing(*texture)) continue;
    texture->Prepare(density_);
    preparing_.push_back({.texture = texture, .askedAt = frame_});
  }
}

/// A prepared texture that was drawn has used what it was prepared with; one that was not drawn for a while
/// lets it go.
void TextureCache::ForgetUndrawnPreparations() {
  ForgetPreparationsIf(
      [this](const Preparing& preparing) { return frame_ - preparing.askedAt > kFramesPreparedKept; });
}

/// The screens of a scene that has gone will not be shown.
void TextureCache::ForgetPreparationsBefore(long long sceneFrame) {
  ForgetPreparationsIf([sceneFrame](const Preparing& preparing) { return preparing.askedAt < sceneFrame; });
}

void TextureCache::ForgetPreparationsIf(const std::function<bool(const Preparing&)>& undrawnTooLong) {
  std::erase_if(preparing_, [&](const Preparing& preparing) {
    if (!preparing.texture || HasCopy(*preparing.texture)) return true;
    if (!undrawnTooLong(preparing)) return false;
    preparing.texture->ForgetPrepared();
    return true;
  });
}

/// Drops the copies of textures that have gone, and those unused for longer than `unusedFor` frames that
/// can be made again.
void TextureCache::DropIf(long long unusedFor) {
  std::erase_if(entries_, [this, unusedFor](const auto& pair) {
    const Entry& entry = pair.second;
    return !entry.texture || (frame_ - entry.lastUsed > unusedFor && entry.texture->IsRestorable());
  });
}

bool TextureCache::IsPreparing(const Texture& texture) const {
  return std::ranges::any_of(
      preparing_, [&texture](const Preparing& preparing) { return preparing.texture.Get() == &texture; });
}

bool TextureCache::HasCopy(const Texture& texture) const {
  const auto entry = entries_.find(&texture);
  return entry != entries_.end() && entry->second.copy;
}

}  // namespace tavik
