/*
 * Decides what lies on top at a screen point, and searches for points at which a tap would reach a
 * given node. The constructor keeps the graphics that can stop a press, front to back; At walks
 * them first and turns to the colliders when none is hit. Targets and PointThatHits probe a grid
 * of whole screen points through AtPixel, whose answers are cached along with the receivers and
 * the collider snapshot. These caches are not refreshed, so a picker is only right while the world
 * stays as it was.
 */
#include "engine/input/picker.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"

namespace tavik {
namespace {

// Where a shape is tried for a free spot, as fractions of each side, from the middle outwards.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.03f, 0.97f};

// How far beyond its rectangle, as a share of its width and height, a graphic is still asked for a hit.
constexpr float kReachMargin = 1e-3f;

// The cast needs no check, because TakesPresses let nothing but graphics into the list.
const Graphic& GraphicOf(const DrawItem& item) {
  return static_cast<const Graphic&>(*item.drawable);
}

// Returns the first point that `accept` agrees to, out of at most 9 x 9 = 81, or none when the
// shape has no camera or is out of view. The middle is tried first, then points to its left and
// right, then other rows.
template <class Accept>
std::optional<Vec2> Probe(const Node& node, const Rect& localBounds, Accept accept) {
  const Camera* camera = CameraOf(node);
  if (!camera) return std::nullopt;

  // Only the part on the screen is tried.
  const Rect bounds = TransformedBounds(localBounds, node.WorldMatrix());
  const Rect view = camera->View();
  if (!bounds.Overlaps(view)) return std::nullopt;
  const Rect visible{glm::max(bounds.min, view.min), glm::min(bounds.max, view.max)};

  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // Rounded to whole units because AtPixel drops fractions when it builds its key; the point
      // handed back is thus the very one that was tested.
      const Vec2 point = glm::round(camera->WorldToScreen({visible.At({x, y}), 0}));
      if (accept(point)) return point;
    }
  }
  return std::nullopt;
}

// Starts at the node itself and climbs. Null comes back for a null node, or when nothing up to the
// root handles the gesture.
Node* NearestReceiver(Node* node, Gesture gesture) {
  while (node && HandlersOn(*node, gesture).empty()) node = node->Parent();
  return node;
}

/// Whether a press can stop at the item: only those are walked through.
bool TakesPresses(const DrawItem& item) {
  const auto* graphic = dynamic_cast<Graphic*>(item.drawable);
  // A camera that draws into a texture does not show its items at their screen points, so these
  // cannot stop a press.
  return graphic && graphic->raycastTarget && item.blocksRaycasts && item.camera &&
         !item.camera->targetTexture;
}

// A node counts as within itself. Null, the pick of an empty spot, is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->Parent();
  return node != nullptr;
}

}  // namespace

std::vector<PointerHandler*> HandlersOn(const Node& node, Gesture gesture) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->IsActiveAndEnabled() && handler->Handles(gesture)) handlers.push_back(handler);
  }
  return handlers;
}

Node* Pick::Receiver(Gesture gesture) const {
  return interactable ? NearestReceiver(node, gesture) : nullptr;
}

Picker::Picker() {
  std::vector<DrawItem> items = DrawOrder(TakesPresses);
  graphics_.reserve(items.size());
  // Draw order runs from back to front; reversed, the first hit that At finds is the topmost.
  for (auto item = items.rbegin(); item != items.rend(); ++item)
    graphics_.push_back(Placed(std::move(*item)));
}

Picker::Pressable Picker::Placed(DrawItem item) {
  Pressable placed{.item = std::move(item)};
  const Mat4& toWorld = placed.item.toWorld;
  placed.view = placed.item.camera->View();
  placed.origin = Vec2(toWorld[3]);
  placed.fromWorld = PlaneFromWorld(toWorld);
  // Every graphic's hit lies within its rectangle; the margin keeps rounding from turning a hit away.
  const Rect bounds = TransformedBounds(placed.item.drawable->node().LocalRect(), toWorld);
  const Vec2 size = bounds.Size();
  // A rectangle of 100 by 40 gets 0.001 * 140 + 0.001 = 0.141 on every side. The constant part
  // leaves some margin even when the size is zero.
  const Vec2 margin = Vec2(kReachMargin * (size.x + size.y) + kReachMargin);
  placed.reach = {bounds.min - margin, bounds.max + margin};
  return placed;
}

Pick Picker::At(Vec2 screenPoint) const {
  if (!Rect{Vec2(0), kScreenSize}.Contains(screenPoint)) return {};

  for (const Pressable& each : graphics_) {
    const Vec2 world = each.view.At(screenPoint / kScreenSize);
    // The cheap tests come first, so that the outline and mask tests run for few graphics.
    if (!each.fromWorld || !each.reach.Contains(world)) continue;
    const Vec2 local = *each.fromWorld * (world - each.origin);
    const DrawItem& item = each.item;
    if (!GraphicOf(item).Hit(local) || !item.IsUnmaskedAt(world)) continue;

    // A graphic that is not listening is still returned, marked as not interactable, and so hides
    // what lies beneath it.
    const bool listening = Input::uiEnabled || item.camera == Input::overlayCamera.Get();
    return {
        .node = &item.drawable->node(), .isGraphic = true, .interactable = listening && item.interactable};
  }

  Collider* hit = Colliders().Nearest(screenPoint);
  if (!hit) return {};
  return {.node = &hit->node(), .interactable = Input::uiEnabled};
}

const Pick& Picker::AtPixel(Vec2 screenPoint) const {
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(screenPoint.x));
  const auto y = static_cast<std::uint32_t>(static_cast<std::int32_t>(screenPoint.y));
  // x fills the upper 32 bits and y the lower: (3, 5) gives 3 * 2^32 + 5 = 12884901893. Going
  // through unsigned 32-bit values keeps a negative y from spilling into x.
  const std::uint64_t key = std::uint64_t{x} << 32 | y;
  const auto found = picks_.find(key);
  if (found != picks_.end()) return found->second;
  return picks_.emplace(key, At(screenPoint)).first->second;
}

Node* Picker::PressReceiver(Node* node) const {
  const auto found = receivers_.find(node);
  if (found != receivers_.end()) return found->second;
  return receivers_.emplace(node, NearestReceiver(node, Gesture::Press)).first->second;
}

const ColliderSnapshot& Picker::Colliders() const {
  // Built on first need, so a pick that ends at a graphic does not pay for it.
  if (!colliders_) colliders_.emplace();
  return *colliders_;
}

std::vector<TapTarget> Picker::Targets() const {
  std::vector<TapTarget> targets;
  const auto found = [&targets](const Node* node) {
    return std::ranges::count(targets, node, &TapTarget::node) > 0;
  };
  const auto add = [&targets](Node* node, std::optional<Vec2> point) {
    if (point) targets.push_back({node, *point});
  };

  for (const Pressable& each : graphics_) {
    Node& node = each.item.drawable->node();
    Node* receiver = PressReceiver(&node);
    // Several graphics may share one receiver, such as a button's face and its label. Once one of
    // them has yielded a point, the others are passed over.
    if (!receiver || found(receiver)) continue;
    if (std::ranges::none_of(HandlersOn(*receiver, Gesture::Press), &PointerHandler::IsResponsive)) continue;
    const auto reaches = [&](Vec2 point) {
      const Pick& pick = AtPixel(point);
      // PressReceiver looks at handlers alone, so whether the pick may be used has to be asked
      // separately.
      return pick.interactable && PressReceiver(pick.node) == receiver;
    };
    add(receiver, Probe(node, node.LocalRect(), reaches));
  }
  for (Collider* collider : Collider::All()) {
    Node& node = collider->node();
    // The node may already be listed as the receiver of a graphic.
    if (found(&node)) continue;
    add(&node,
        Probe(node, collider->LocalBounds(), [&](Vec2 point) { return AtPixel(point).node == &node; }));
  }
  return targets;
}

std::optional<Vec2> Picker::PointThatHits(const Node& node) const {
  // A hit on a descendant counts too, so a probe of one child may be accepted because another
  // child covers it.
  const auto lands = [&](Vec2 point) { return IsWithin(AtPixel(point).node, node); };
  for (const Collider* collider : node.GetAllInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (const auto point = Probe(collider->node(), collider->LocalBounds(), lands)) return point;
  }
  for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
    if (!graphic->raycastTarget) continue;
    if (const auto point = Probe(graphic->node(), graphic->node().LocalRect(), lands)) return point;
  }
  return std::nullopt;
}

}  // namespace tavik
