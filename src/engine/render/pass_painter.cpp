/*
 * Projects meshes into the view, where both axes run from 0 to 1 and y points down, and hands
 * those in view to the batcher with their GPU state. Add prepares a brush for an item and lets the
 * drawable paint, which comes back through Draw or DrawWipe to Project and then Submit. Project
 * leaves corners, box and triangles in members that the later steps read. The stencil counts
 * nested masks, and masks_ mirrors it as a stack. BeginCamera must come before a camera's items,
 * as it sets their projection.
 */
#include "engine/render/pass_painter.h"

#include <algorithm>

#include "engine/render/shading.h"
#include "engine/render/sprite.h"

namespace tavik {
namespace {

/// From this share of the view on, an opaque picture is worth a draw call of its own, without blending.
constexpr float kLargeShare = 0.15f;

constexpr Rect kUnitRect{{0, 0}, {1, 1}};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// A rectangle within a texture or a quad as the GPU takes it: the top left corner, y down, and the size.
std::array<float, 4> CornerAndSize(const Rect& rect) {
  return {rect.min.x, 1 - rect.max.y, rect.Size().x, rect.Size().y};
}

bool Contains(const Rect& clip, const Batcher::Box& box) {
  return clip.Contains({box.left, box.top}) && clip.Contains({box.right, box.bottom});
}

}  // namespace

PassPainter::PassPainter(Batcher& batcher, PixelRect viewport, TextureSource textures)
    : batcher_(batcher), viewport_(viewport), textures_(std::move(textures)) {}

void PassPainter::BeginCamera(const Camera& camera) {
  // The masks of the camera before are taken out first: their shapes are painted again to count
  // down, and only the old worldToView_ puts them on the same pixels.
  SwitchMask(nullptr);

  // For a view from (-4, -2) to (4, 2), the top right corner lands at 4 / 8 + 0.5 = 1 across and
  // -2 / 4 + 0.5 = 0 down.
  const Rect view = camera.View();
  worldToView_ = Mat4(1);
  worldToView_[0].x = 1 / view.Size().x;
  worldToView_[1].y = -1 / view.Size().y;
  worldToView_[3] = {-view.min.x / view.Size().x, view.max.y / view.Size().y, 0, 1};

  if (camera.background.a > 0) {
    Mesh quad;
    quad.AddQuad(kUnitRect, kUnitRect, camera.background);
    brush_ = {};
    Draw(quad, nullptr);
  }
}

void PassPainter::Add(const DrawItem& item) {
  Drawable& drawable = *item.drawable;
  Brush brush{.toView = worldToView_ * item.toWorld, .opaque = drawable.IsOpaque()};
  if (drawable.material) brush.material = *drawable.material;
  brush.tint = drawable.Tint() * brush.material.color * Color(1, 1, 1, item.alpha);
  if (brush.tint.a <= 0) return;

  if (item.mask) {
    SwitchMask(item.mask.get());
    brush.stencil = {.test = drawable.invertMask ? GpuStencil::Test::NotEqual : GpuStencil::Test::Equal,
                     .reference = static_cast<int>(masks_.size())};
  }
  if (item.clip) brush.clip = TransformedBounds(*item.clip, worldToView_);

  // Set only now, because SwitchMask paints the mask shapes through brush_ and overwrites it.
  brush_ = brush;
  drawable.Paint(*this);
}

void PassPainter::Draw(const Mesh& mesh, Texture* texture) {
  if (!Project(mesh)) return;

  GpuState state = StateFor(brush_.material, textures_(texture));
  if (brush_.stencil.write == GpuStencil::Write::Keep) {
    SimplifyIfOpaque(state);
  } else if (texture) {
    state.program = GpuProgram::Cutout;
  }
  Submit(state);
}

void PassPainter::DrawWipe(const PlacedSprite& from, const PlacedSprite& to) {
  if (!from.sprite && !to.sprite) return;
  // When one sprite is missing, the other supplies both textures, so neither pointer below is
  // null.
  const PlacedSprite& first = to.sprite ? to : from;
  const PlacedSprite& second = from.sprite ? from : to;

  const Rect both{
      glm::min(glm::min(first.rect.min, first.rect.max), glm::min(second.rect.min, second.rect.max)),
      glm::max(glm::max(first.rect.min, first.rect.max), glm::max(second.rect.min, second.rect.max))};
  Mesh quad;
  quad.AddQuad(both, kUnitRect, kWhite);
  if (!Project(quad)) return;

  // In a quad from 0 to 4, a sprite from 1 to 3 is placed at 0.25 to 0.75. A missing one goes
  // wholly outside the quad's 0 to 1.
  const auto placeInQuad = [&both](const PlacedSprite& placed) {
    constexpr Rect kOutside{{2, 2}, {3, 3}};
    if (!placed.sprite) return kOutside;
    return Rect{(placed.rect.min - both.min) / both.Size(), (placed.rect.max - both.min) / both.Size()};
  };
  GpuState state = StateFor(brush_.material, textures_(first.sprite->texture));
  state.program = GpuProgram::Wipe;
  state.secondTexture = textures_(second.sprite->texture);
  state.parameters[1] = CornerAndSize(first.sprite->uv);
  state.parameters[2] = CornerAndSize(second.sprite->uv);
  state.parameters[3] = CornerAndSize(placeInQuad(to));
  state.parameters[4] = CornerAndSize(placeInQuad(from));
  Submit(state);
}

float PassPainter::PixelsPerUnit() const {
  const Vec2 pixels(viewport_.width, viewport_.height);
  return std::max(glm::length(Vec2(brush_.toView[0]) * pixels), glm::length(Vec2(brush_.toView[1]) * pixels));
}

/// Returns whether any of the mesh can be seen.
bool PassPainter::Project(const Mesh& mesh) {
  const Mat4& m = brush_.toView;
  const bool additive = brush_.material.shader == Shader::Additive;
  corners_.clear();
  // The corners of a mesh mostly share their colour, which is then tinted once.
  Color lastColor = mesh.vertices.empty() ? Color{} : mesh.vertices[0].color;
  Pixel lastPixel = PremultipliedPixel(lastColor * brush_.tint, additive);
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.color != lastColor) {
      lastColor = vertex.color;
      lastPixel = PremultipliedPixel(lastColor * brush_.tint, additive);
    }
    const Vec3& p = vertex.position;
    // Written out for x and y alone, with no division by w, so toView must be affine.
    corners_.push_back({.x = m[0].x * p.x + m[1].x * p.y + m[2].x * p.z + m[3].x,
                        .y = m[0].y * p.x + m[1].y * p.y + m[2].y * p.z + m[3].y,
                        .u = vertex.uv.x,
                        .v = 1 - vertex.uv.y,
                        .color = lastPixel});
  }

  box_ = Batcher::Box::Around(corners_);
  if (mesh.indices.empty() || !box_.IsInView() || box_.Area() <= 0) return false;
  if (brush_.clip && !brush_.clip->Overlaps({{box_.left, box_.top}, {box_.right, box_.bottom}})) return false;

  triangles_.clear();
  for (std::uint32_t index : mesh.indices) triangles_.push_back(corners_.at(index));
  return true;
}

void PassPainter::Submit(GpuState state) {
  state.stencil = brush_.stencil;
  // A mesh wholly inside its clip needs no scissor. Otherwise both corners are rounded, not the
  // size, so clips that share an edge meet on the same pixel.
  if (brush_.clip && !Contains(*brush_.clip, box_)) {
    const auto toPixel = [this](Vec2 point) {
      return glm::ivec2(glm::round(glm::clamp(point, 0.0f, 1.0f) * Vec2(viewport_.width, viewport_.height)));
    };
    const glm::ivec2 corner = toPixel(brush_.clip->min);
    const glm::ivec2 size = toPixel(brush_.clip->max) - corner;
    state.scissor = PixelRect{viewport_.x + corner.x, viewport_.y + corner.y, size.x, size.y};
  }
  batcher_.Add(state, triangles_);
}

void PassPainter::SimplifyIfOpaque(GpuState& state) const {
  if (box_.Area() < kLargeShare) return;

  const auto isWhite = [](const GpuVertex& corner) { return corner.color == kWhitePixel; };
  const auto isSolid = [](const GpuVertex& corner) { return corner.color.a == kWhitePixel.a; };
  if (state.program == GpuProgram::Textured && std::ranges::all_of(corners_, isWhite)) {
    state.program = GpuProgram::Copy;
  }
  // Additive corners carry alpha 0 and therefore keep their blending.
  if ((brush_.opaque || !state.texture) && std::ranges::all_of(corners_, isSolid)) state.blend = false;
}

/// Leaves the stencil at the number of masks around each pixel, counting those that `wanted` lies in.
void PassPainter::SwitchMask(const MaskLayer* wanted) {
  // With A and B in the stencil and C wanted, whose outer mask is A, the inner call takes out B
  // and C is then added on top of A. A null mask empties the stack.
  if (wanted && std::ranges::find(masks_, wanted) == masks_.end()) {
    SwitchMask(wanted->outer.get());
    WriteStencil(*wanted, GpuStencil::Write::Increment);
    masks_.push_back(wanted);
  }
  while (!masks_.empty() && masks_.back() != wanted) {
    WriteStencil(*masks_.back(), GpuStencil::Write::Decrement);
    masks_.pop_back();
  }
}

void PassPainter::WriteStencil(const MaskLayer& layer, GpuStencil::Write write) {
  // Only pixels that hold the current mask count are changed, so overlapping shapes of a layer
  // count once. That is why a layer is written before it is pushed, taking 1 to 2, and again
  // before it is popped, taking 2 to 1.
  for (Drawable* shape : layer.shapes) {
    brush_ = {.toView = worldToView_ * shape->node().WorldMatrix(),
              .stencil = {GpuStencil::Test::Equal, static_cast<int>(masks_.size()), write}};
    shape->Paint(*this);
  }
}

}  // namespace tavik
