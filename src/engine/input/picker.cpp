#include "engine/input/picker.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace tavik {
namespace {

// Where a shape is tried for a free spot, as fractions of each side, from the middle outwards.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.03f, 0.97f};

const Graphic& GraphicOf(const DrawItem& item) {
  return static_cast<const Graphic&>(*item.drawable);
}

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
      const Vec2 point = glm::round(camera->WorldToScreen({visible.At({x, y}), 0}));
      if (accept(point)) return point;
    }
  }
  return std::nullopt;
}

Node* NearestReceiver(Node* node, Gesture gesture) {
  while (node && HandlersOn(*node, gesture).empty()) node = node->Parent();
  return node;
}

/// Whether a press can stop at the item: only those are walked through.
bool TakesPresses(const DrawItem& item) {
  const auto* graphic = dynamic_cast<Graphic*>(item.drawable);
  return graphic && graphic->raycastTarget && item.blocksRaycasts && item.camera &&
         !item.camera->targetTexture;
}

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

Picker::Picker() : graphics_(DrawOrder(TakesPresses)) {
  std::ranges::reverse(graphics_);
}

Pick Picker::At(Vec2 screenPoint) const {
  if (!Rect{Vec2(0), kScreenSize}.Contains(screenPoint)) return {};

  for (const DrawItem& item : graphics_) {
    const Vec2 world = item.camera->ScreenToWorld(screenPoint);
    const std::optional<Vec2> local = PointOnPlane(item.toWorld, world);
    if (!local || !GraphicOf(item).Hit(*local) || !item.IsUnmaskedAt(world)) continue;

    const bool listening = Input::uiEnabled || item.camera == Input::overlayCamera.Get();
    return {
        .node = &item.drawable->node(), .isGraphic = true, .interactable = listening && item.interactable};
  }

  const std::vector<RaycastHit> hits = Raycast(screenPoint);
  if (hits.empty()) return {};
  return {.node = &hits.front().collider->node(), .interactable = Input::uiEnabled};
}

std::vector<TapTarget> Picker::Targets() const {
  std::vector<TapTarget> targets;
  const auto add = [&targets](Node* node, std::optional<Vec2> point) {
    if (point && std::ranges::count(targets, node, &TapTarget::node) == 0) targets.push_back({node, *point});
  };

  for (const DrawItem& item : graphics_) {
    Node& node = item.drawable->node();
    Node* receiver = NearestReceiver(&node, Gesture::Press);
    if (!receiver) continue;
    if (std::ranges::none_of(HandlersOn(*receiver, Gesture::Press), &PointerHandler::IsResponsive)) continue;
    const auto reaches = [&](Vec2 point) { return At(point).Receiver(Gesture::Press) == receiver; };
    add(receiver, Probe(node, node.LocalRect(), reaches));
  }
  for (Collider* collider : Collider::All()) {
    Node& node = collider->node();
    add(&node, Probe(node, collider->LocalBounds(), [&](Vec2 point) { return At(point).node == &node; }));
  }
  return targets;
}

std::optional<Vec2> Picker::PointThatHits(const Node& node) const {
  const auto lands = [&](Vec2 point) { return IsWithin(At(point).node, node); };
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
