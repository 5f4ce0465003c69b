/*
 * Keeps a graphic's mesh and builds it again on demand, when it is marked dirty, its rectangle
 * differs or HasChanged says so. A new mesh passes through the node's enabled modifiers, which
 * mark it dirty when they are switched on or off.
 */
#include "engine/ui/graphic.h"

#include "engine/render/texture_cache.h"

namespace tavik {
namespace {

void RebuildGraphicOf(const Node& node) {
  if (auto* graphic = node.Get<Graphic>()) graphic->SetDirty();
}

}  // namespace

void PreparePictures(const Node& root) {
  for (const Graphic* graphic : root.GetAllInChildren<Graphic>(true)) {
    if (Texture* texture = graphic->MainTexture()) PrepareTexture(*texture);
  }
}

bool Graphic::Hit(Vec2 localPoint) const {
  return node().LocalRect().Contains(localPoint);
}

const Mesh& Graphic::GetMesh() {
  const Rect rect = node().LocalRect();
  if (!dirty_ && rect.min == builtFor_.min && rect.max == builtFor_.max && !HasChanged()) return mesh_;

  // Cleared before the build, so that a SetDirty call made during it still counts next time.
  dirty_ = false;
  builtFor_ = rect;
  mesh_.Clear();
  BuildMesh(mesh_);
  ApplyModifiers(mesh_);
  return mesh_;
}

void Graphic::ApplyModifiers(Mesh& mesh) const {
  // Modifiers run in component order, each on the result of the one before.
  for (const auto& component : node().Components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (modifier && modifier->IsEnabled()) modifier->ModifyMesh(mesh);
  }
}

void Graphic::Paint(Painter& painter) {
  const Mesh& mesh = GetMesh();
  painter.Draw(mesh, MainTexture());
}

void Graphic::BuildMesh(Mesh& mesh) {
  mesh.AddQuad(node().LocalRect(), {{0, 0}, {1, 1}}, kWhite);
}

void MeshModifier::OnEnable() {
  RebuildGraphicOf(node());
}

void MeshModifier::OnDisable() {
  RebuildGraphicOf(node());
}

}  // namespace tavik
