#pragma once

#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace tavik {

/// A texture that a camera or a blit draws into. Its size is in screen units, and its pixels follow the
/// window.
class RenderTexture : public Texture {
 public:
  struct PendingBlit {
    std::shared_ptr<Texture> source;
    MaterialProperties material;
    int pass = 0;
  };

  RenderTexture(int width, int height) : width(width), height(height) {}

  const int width;
  const int height;

  Vec2 TexelSize() const { return 1.0f / Vec2(width, height); }

  /// Fills it with `source`, seen through `material`. A blur runs across in pass 0, and up and down in
  /// pass 1. The work is done when the texture is next shown, after the cameras that draw into textures.
  void BlitFrom(std::shared_ptr<Texture> source, const MaterialProperties& material = {}, int pass = 0);

  /// Hands the waiting blit to the renderer.
  std::optional<PendingBlit> TakeBlit();

  void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) override;
  bool IsRestorable() const override { return false; }

 private:
  std::optional<PendingBlit> blit_;
};

}  // namespace tavik
