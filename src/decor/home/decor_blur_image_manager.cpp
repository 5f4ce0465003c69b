/*
 * Keeps three textures of equal size, made when first needed, and blurs in two passes by way of
 * the middle one.
 */
#include "decor/home/decor_blur_image_manager.h"

namespace tavik {
namespace {

const glm::ivec2 kBlurSize = glm::ivec2(kScreenSize) / 4;

std::shared_ptr<RenderTexture> Made(std::shared_ptr<RenderTexture>& texture) {
  if (!texture) texture = std::make_shared<RenderTexture>(kBlurSize.x, kBlurSize.y);
  return texture;
}

}  // namespace

std::shared_ptr<RenderTexture> DecorBlurImageManager::GetSourceTexture() {
  return Made(sourceTexture_);
}

std::shared_ptr<RenderTexture> DecorBlurImageManager::ApplyBlur(MaterialProperties material) {
  // Makes the target before the second pass uses it directly. The target is shared, so each call
  // overwrites the last result.
  material.texelSize = Made(targetTexture_)->TexelSize();
  Made(middleTexture_)->BlitFrom(GetSourceTexture(), material, 0);
  targetTexture_->BlitFrom(middleTexture_, material, 1);
  return targetTexture_;
}

}  // namespace tavik
