#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace tavik {

/// The shapes that together make one mask, within the masks around it.
struct MaskLayer {
  std::shared_ptr<const MaskLayer> outer;
  std::vector<Drawable*> shapes;
};

/// A drawable, with all that the nodes above it mean for it.
struct DrawItem {
  Drawable* drawable = nullptr;
  Camera* camera = nullptr;
  Mat4 toWorld{1};

  /// Its own, or those of its canvas.
  Sorting sorting;
  float z = 0;

  /// From the canvas groups.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  std::optional<Rect> clip;  ///< From the rectangle masks, in world space.
  std::shared_ptr<const MaskLayer> mask;

  /// Whether its masks leave a point of the world uncovered. A mask counts by its rectangle here.
  bool IsUnmaskedAt(Vec2 worldPoint) const;
};

/// Every enabled drawable that a camera shows, back to front, the transparent and the off-screen included.
/// It needs no GPU, and holds until a node or a component is destroyed.
std::vector<DrawItem> DrawOrder();

/// The same, with only the items that `keep` accepts, for a walk that looks for few: the others are neither
/// kept nor sorted.
std::vector<DrawItem> DrawOrder(const std::function<bool(const DrawItem&)>& keep);

}  // namespace tavik
