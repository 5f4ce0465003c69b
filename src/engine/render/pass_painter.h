#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"

namespace tavik {

/// Turns the items of one pass into batches: it projects, tints, culls and masks them.
class PassPainter : private Painter {
 public:
  /// Gives the GPU's copy of a texture. It is asked only about what is in view.
  using TextureSource = std::function<const GpuTexture*(Texture*)>;

  PassPainter(Batcher& batcher, PixelRect viewport, TextureSource textures);

  /// Items are added camera by camera.
  void BeginCamera(const Camera& camera);
  void Add(const DrawItem& item);

 private:
  /// What holds for all that one drawable paints.
  struct Brush {
    Mat4 toView{1};
    MaterialProperties material;
    Color tint = kWhite;
    bool opaque = false;
    GpuStencil stencil;
    std::optional<Rect> clip;  // In the viewport, as a GpuVertex.
  };

  void Draw(const Mesh& mesh, Texture* texture) override;
  void DrawWipe(const PlacedSprite& from, const PlacedSprite& to) override;
  float PixelsPerUnit() const override;

  bool Project(const Mesh& mesh);
  void Submit(GpuState state);
  void SimplifyIfOpaque(GpuState& state) const;

  void SwitchMask(const MaskLayer* wanted);
  void WriteStencil(const MaskLayer& layer, GpuStencil::Write write);

  Batcher& batcher_;
  PixelRect viewport_;
  TextureSource textures_;
  Mat4 worldToView_{1};
  Brush brush_;
  std::vector<const MaskLayer*> masks_;  // Those in the stencil, outermost first.

  // The mesh that was projected last.
  std::vector<GpuVertex> corners_;
  std::vector<GpuVertex> triangles_;
  Batcher::Box box_;
};

}  // namespace tavik
