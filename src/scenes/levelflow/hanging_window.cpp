/*
 * Pins a window by its top edge and then keeps refitting its height to the lowest active child, on
 * enable and again in each late update.
 */
#include "scenes/levelflow/hanging_window.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"

namespace tavik {
namespace {

constexpr Vec2 kTop{0.5f, 1.0f};

}  // namespace

HangingWindow& HangingWindow::Hang(Node& window, float margin) {
  const float height = window.Size().y;
  window.SetPivot(kTop);
  // The position is the pivot's, so raising a middle pivot to the top edge takes half the height:
  // a window 900 high at y 40 moves to y 490 and looks unmoved.
  window.SetLocalPosition(window.LocalPosition() + Vec3(0, height / 2, 0));
  for (const auto& child : window.Children()) {
    // Anchoring keeps the offset from the anchor, so the child is put back where it stood.
    const Vec3 at = child->LocalPosition();
    child->SetAnchor(kTop);
    child->SetLocalPosition(at);
  }

  HangingWindow& hanging = window.Add<HangingWindow>();
  hanging.margin = margin;
  return hanging;
}

float HangingWindow::FittingHeight() const {
  // Places count downwards from the top edge: a lowest bottom at -782 with a margin of 64 gives
  // 846. With no active child this stays 0 and the height is the margin alone.
  float lowest = 0;
  for (const auto& child : node().Children()) {
    if (!child->IsActive()) continue;
    lowest = std::min(lowest, child->LocalPosition().y + child->LocalRect().min.y);
  }
  return margin - lowest;
}

void HangingWindow::Fit() {
  // The layouts run first, because a column's height must be up to date before it is measured.
  LayoutGroup::RebuildAll(node());
  node().SetSize({node().Size().x, FittingHeight()});
}

}  // namespace tavik
