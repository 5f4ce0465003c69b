/*
 * Walks the node trees and turns their enabled drawables into one flat list, back to front, each
 * with the camera, sorting, opacity, clip and masks that it inherits. Collector hands the
 * inherited state down by value, so what a node changes reaches the nodes below it and not its
 * siblings. Items are gathered in hierarchy order and sorted once at the end, while sprite masks
 * are pooled by camera as they are met.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace tavik {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rectangles that lie apart give one without size: 0 to 1 and 3 to 4 give 3 to 3, and not 3 to
  // 1.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// What a component is to the drawing.
enum class Role { None, Drawable, Canvas, Group, Mask, RectMask };

Role FindRole(const Component& component) {
  if (dynamic_cast<const Drawable*>(&component)) return Role::Drawable;
  if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
  if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
  if (dynamic_cast<const Mask*>(&component)) return Role::Mask;
  if (dynamic_cast<const RectMask*>(&component)) return Role::RectMask;
  return Role::None;
}

/// The same, found once for each class: asking every component of every node each frame is the most of
/// the walk.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> known;
  const auto [found, added] = known.try_emplace(&typeid(component), Role::None);
  if (added) found->second = FindRole(component);
  return found->second;
}

/// Walks the active nodes, handing each what it inherits from those above.
class Collector {
 public:
  struct Inherited {
    DrawItem item;
    bool inCanvas = false;
  };

  void Visit(const Node& node, Inherited state) {
    const Parts parts = PartsOf(node);
    if (parts.canvas) {
      // A canvas that is switched off hides all that lies below it, whereas a disabled group or
      // mask is merely ignored.
      if (!parts.canvas->IsEnabled()) return;
      // This may move and scale the node, so it must come before the node's matrix is read.
      parts.canvas->FitToCamera();
    }
    state.item.toWorld *= node.LocalMatrix();
    if (parts.canvas) EnterCanvas(*parts.canvas, state);
    if (parts.group) EnterGroup(*parts.group, state.item);

    Graphic* maskShape = parts.mask ? node.Get<Graphic>() : nullptr;
    if (maskShape && !maskShape->IsEnabled()) maskShape = nullptr;
    // The list is shared by the whole walk and refilled for each node, so it must be used up
    // before the children are visited. The node's own drawables are also added before its mask and
    // clip are set, as those hold only for the nodes below.
    for (Drawable* drawable : drawablesOfNode_) {
      if (drawable != maskShape || parts.mask->showGraphic) Add(*drawable, state);
    }

    if (maskShape) state.item.mask = std::make_shared<MaskLayer>(MaskLayer{state.item.mask, {maskShape}});
    if (parts.rectMask) {
      const Rect clip = TransformedBounds(node.LocalRect(), state.item.toWorld);
      state.item.clip = Intersection(clip, state.item.clip.value_or(clip));
    }
    for (const auto& child : node.Children()) {
      if (child->IsActiveInHierarchy()) Visit(*child, state);
    }
  }

  explicit Collector(const std::function<bool(const DrawItem&)>& keep) : keep_(keep) {}

  std::vector<DrawItem> TakeSorted() {
    const std::vector<Camera*> cameras = Camera::Active();
    std::vector<std::tuple<std::ptrdiff_t, Sorting, float, std::size_t>> keys;
    for (std::size_t index = 0; index < items_.size(); ++index) {
      const DrawItem& item = items_[index];
      const auto camera = std::ranges::find(cameras, item.camera);
      // Items whose camera is null or switched off are left out. The negated z puts the greater z
      // first, and the index settles ties in hierarchy order, so the sort need not be stable.
      if (camera != cameras.end()) keys.emplace_back(camera - cameras.begin(), item.sorting, -item.z, index);
    }
    std::ranges::sort(keys);

    std::vector<DrawItem> sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys) sorted.push_back(std::move(items_[std::get<std::size_t>(key)]));
    return sorted;
  }

 private:
  struct Parts {
    Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
  };

  /// Also fills `drawablesOfNode_`.
  Parts PartsOf(const Node& node) {
    Parts parts;
    drawablesOfNode_.clear();
    for (const auto& owned : node.Components()) {
      Component* component = owned.get();
      const Role role = RoleOf(*component);
      if (role == Role::Drawable) {
        if (component->IsEnabled()) drawablesOfNode_.push_back(static_cast<Drawable*>(component));
      } else if (role == Role::Canvas) {
        parts.canvas = static_cast<Canvas*>(component);
      } else if (role != Role::None && component->IsEnabled()) {
        if (role == Role::Group) parts.group = static_cast<const CanvasGroup*>(component);
        if (role == Role::Mask) parts.mask = static_cast<const Mask*>(component);
        if (role == Role::RectMask) parts.rectMask = static_cast<const RectMask*>(component);
      }
    }
    return parts;
  }

  static void EnterCanvas(const Canvas& canvas, Inherited& state) {
    state.inCanvas = true;
    state.item.camera = canvas.GetCamera();
    state.item.sorting = canvas.sorting;
    // All that follows the canvas shares this z, which leaves the hierarchy order to tell its
    // items apart.
    state.item.z = state.item.toWorld[3].z;
  }

  static void EnterGroup(const CanvasGroup& group, DrawItem& item) {
    // Groups multiply, so 0.5 within 0.5 gives 0.25. A flag that is off above stays off below.
    item.alpha *= glm::clamp(group.alpha, 0.0f, 1.0f);
    item.interactable &= group.interactable;
    item.blocksRaycasts &= group.blocksRaycasts;
  }

  void Add(Drawable& drawable, const Inherited& state) {
    // A sprite mask becomes no item of its own. As the layer is shared, a mask met late in the
    // walk still counts for the items before it, though not yet at the time keep_ is asked about
    // them.
    if (typeid(drawable) == typeid(SpriteMask)) {
      SpriteMasksOf(state.item.camera)->shapes.push_back(&drawable);
      return;
    }

    DrawItem& item = items_.emplace_back(state.item);
    item.drawable = &drawable;
    if (drawable.spriteMasked) item.mask = SpriteMasksOf(item.camera);
    if (!state.inCanvas || !drawable.FollowsCanvas()) {
      item.sorting = drawable.sorting;
      item.z = item.toWorld[3].z;
    }
    if (keep_ && !keep_(item)) items_.pop_back();
  }

  std::shared_ptr<MaskLayer> SpriteMasksOf(const Camera* camera) {
    std::shared_ptr<MaskLayer>& layer = spriteMasks_[camera];
    // For a camera without sprite masks the layer stays empty and covers nothing, so IsUnmaskedAt
    // is false for its spriteMasked drawables unless they invert their mask.
    if (!layer) layer = std::make_shared<MaskLayer>();
    return layer;
  }

  const std::function<bool(const DrawItem&)>& keep_;
  std::vector<DrawItem> items_;
  std::vector<Drawable*> drawablesOfNode_;
  std::map<const Camera*, std::shared_ptr<MaskLayer>> spriteMasks_;
};

bool Covers(const Drawable& shape, Vec2 worldPoint) {
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&shape)) {
    return sprite->WorldBounds().Contains(worldPoint);
  }
  return shape.node().LocalRect().Contains(shape.node().ToLocal({worldPoint, shape.node().Position().z}));
}

}  // namespace

bool DrawItem::IsUnmaskedAt(Vec2 worldPoint) const {
  if (clip && !clip->Contains(worldPoint)) return false;
  if (!mask) return true;

  const auto covers = [worldPoint](const Drawable* shape) { return Covers(*shape, worldPoint); };
  bool inside = true;
  for (const MaskLayer* layer = mask.get(); layer; layer = layer->outer.get()) {
    inside = inside && std::ranges::any_of(layer->shapes, covers);
  }
  // A point is inside when some shape of each layer covers it. The inversion applies to the whole
  // chain at once, and the clip above is not subject to it.
  return inside != drawable->invertMask;
}

std::vector<DrawItem> DrawOrder() {
  // The null makes an empty function, which the collector takes as keeping everything.
  return DrawOrder(nullptr);
}

std::vector<DrawItem> DrawOrder(const std::function<bool(const DrawItem&)>& keep) {
  Collector collector(keep);
  const Collector::Inherited top{.item = {.camera = Camera::Main()}};
  // Both trees start from the same state and are sorted together. On a tie the kept tree lies in
  // front, since it is walked last.
  collector.Visit(World::Get().SceneRoot(), top);
  collector.Visit(World::Get().KeptRoot(), top);
  return collector.TakeSorted();
}

}  // namespace tavik
