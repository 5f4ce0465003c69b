/*
 * Holds at most one waiting blit: a later one replaces it, and taking it leaves none.
 */
#include "engine/render/render_texture.h"

#include <utility>

#include "platform/gpu.h"

namespace tavik {

void RenderTexture::BlitFrom(std::shared_ptr<Texture> source, const MaterialProperties& material, int pass) {
  blit_ = PendingBlit{std::move(source), material, pass};
}

std::optional<RenderTexture::PendingBlit> RenderTexture::TakeBlit() {
  return std::exchange(blit_, std::nullopt);
}

void RenderTexture::Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) {
  if (copy) return;
  // At density 0.1, 40 by 4 units become 4 by 1 pixels, as neither side may round to 0.
  const glm::ivec2 pixels = glm::max(glm::round(Vec2(width, height) * density), 1.0f);
  copy = gpu.CreateTarget({pixels.x, pixels.y});
}

}  // namespace tavik
