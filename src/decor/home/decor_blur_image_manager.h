#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace tavik {

/// The room taken once as a picture, and its blurred copy, for the screens that dim the home behind them.
class DecorBlurImageManager {
 public:
  /// A quarter of the screen; made on first use and kept for the run.
  static std::shared_ptr<RenderTexture> GetSourceTexture();

  /// Blurs the source across and then up and down into the target, which it answers.
  static std::shared_ptr<RenderTexture> ApplyBlur(MaterialProperties material = {.shader = Shader::Blur});

 private:
  static inline std::shared_ptr<RenderTexture> sourceTexture_;
  static inline std::shared_ptr<RenderTexture> middleTexture_;
  static inline std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace tavik
