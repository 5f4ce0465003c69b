#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_texture.h"
#include "engine/render/shown_picture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/versioned_gpu.h"

namespace tavik {

class Window;

/// Draws the world as it stands. It asks the window for its GPU at the first picture, and must go before it.
/// Once a new scene has settled, the textures that only the scenes before it drew are let go.
///
/// The picture is kept in a canvas of its own and drawn again only where it changes: a frame that would
/// draw what is shown already is not drawn, and one where little changed draws that part alone, clipped to
/// it, and copies it into the window. The pixels are those of a whole picture. A render texture is drawn
/// into only when its picture changes.
class Renderer {
 public:
  enum class Redraw {
    Changes,  // what changed
    Whole,    // every frame whole, into a canvas of its own: to compare with
  };

  explicit Renderer(Window& window, Redraw redraw = Redraw::Changes) : window_(window), redraw_(redraw) {}

  /// Draws into the window. Answers the part of the window that the new picture changed, which is then
  /// ready to be presented, or nothing when it would show what is shown already.
  std::optional<PixelRect> Draw();

  /// Draws the same, whole, into a picture of the window's size.
  Picture Capture();

  /// What the window shows of the last picture drawn, whether it was presented or not: to compare. When
  /// drawing changes, the whole canvas is copied into the window first.
  Picture Shown();

  void SetRedraw(Redraw redraw) { redraw_ = redraw; }

  /// How many draw calls the last picture took, none when it was not drawn.
  int DrawCalls() const { return drawCalls_; }

 private:
  /// What a render texture was last drawn with.
  struct TargetShown {
    ShownPicture picture;
    std::uint64_t version = 0;  // Of the texture once drawn: any other draw into it changes it.
    long long frame = 0;
  };

  VersionedGpu& GetGpu();
  bool FitCanvas(std::unique_ptr<GpuTexture>& canvas);
  std::optional<PixelRect> DrawFrame(GpuTexture* target, ShownPicture* shown);
  void FollowScene();
  void DrawTargetPass(Camera& camera, std::span<const DrawItem> items);
  void Paint(PixelRect viewport, std::span<Camera* const> cameras, std::span<const DrawItem> items);
  GpuTexture* Resolve(Texture* texture);
  void RunBlit(const RenderTexture::PendingBlit& blit, GpuTexture& target);

  Window& window_;
  Redraw redraw_;
  std::unique_ptr<VersionedGpu> gpu_;
  TextureCache textures_;
  Batcher batcher_;
  std::unique_ptr<GpuTexture> canvas_;
  ShownPicture shown_;  // What the canvas holds.
  std::unique_ptr<GpuTexture> wholeCanvas_;
  std::unordered_map<const GpuTexture*, TargetShown> targetsShown_;
  int drawCalls_ = 0;
  long long sceneLoads_ = 0;  // Of the world, when the renderer last looked.
  long long sceneFrame_ = 0;  // The texture cache's first frame of the world's scene.
  bool sceneSettled_ = true;
};

}  // namespace tavik
