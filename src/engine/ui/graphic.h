#pragma once

#include "engine/render/drawable.h"

namespace tavik {

/// A drawable that fills its node's rectangle and can take presses.
class Graphic : public Drawable {
 public:
  /// Whether a press on it stops here.
  bool raycastTarget = false;

  /// Whether a point of the node's space lies on the graphic. By default, on its rectangle.
  virtual bool Hit(Vec2 localPoint) const;

  /// Has the mesh built again before it is next needed. A change of the rectangle does this by itself.
  void SetDirty() { dirty_ = true; }

  /// The mesh as it is drawn, after the node's mesh modifiers.
  const Mesh& GetMesh();

  virtual Texture* MainTexture() const { return nullptr; }
  void Paint(Painter& painter) override;
  bool FollowsCanvas() const override { return true; }

 protected:
  /// Fills an empty mesh. By default with one white quad.
  virtual void BuildMesh(Mesh& mesh);

  /// For a graphic that notices by itself that its mesh is out of date.
  virtual bool HasChanged() const { return false; }

  void ApplyModifiers(Mesh& mesh) const;

 private:
  Mesh mesh_;
  Rect builtFor_;
  bool dirty_ = true;
};

/// Prepares the textures of the graphics under `root`, hidden ones included, for a screen that is about to
/// appear: see `PrepareTexture`.
void PreparePictures(const Node& root);

/// Rewrites the mesh of the graphic on its node, while it is enabled.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tavik
