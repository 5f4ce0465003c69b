#pragma once

#include <span>

#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"

namespace tavik {

class Window;

/// Draws the world as it stands. It asks the window for its GPU at the first picture, and must go before it.
/// Once a new scene has settled, the textures that only the scenes before it drew are let go.
class Renderer {
 public:
  explicit Renderer(Window& window) : window_(window) {}

  /// Draws into the window, which is then ready to be presented.
  void Draw();

  /// Draws the same into a picture of the window's size.
  Picture Capture();

  /// How many draw calls the last picture took.
  int DrawCalls() const { return drawCalls_; }

 private:
  void DrawFrame(GpuTexture* target);
  void FollowScene();
  void DrawPass(const GpuPass& pass, std::span<Camera* const> cameras, std::span<const DrawItem> items);
  GpuTexture* Resolve(Texture* texture);
  void RunBlit(const RenderTexture::PendingBlit& blit, GpuTexture& target);

  Window& window_;
  TextureCache textures_;
  Batcher batcher_;
  int drawCalls_ = 0;
  long long sceneLoads_ = 0;  // Of the world, when the renderer last looked.
  long long sceneFrame_ = 0;  // The texture cache's first frame of the world's scene.
  bool sceneSettled_ = true;
};

}  // namespace tavik
