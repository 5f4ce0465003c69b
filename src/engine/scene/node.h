#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tavik {

/// A place in the scene: a transform, a rectangle for the UI, components and children.
class Node final : public Object {
 public:
  std::string name;

  // Hierarchy

  Node& AddChild(std::string childName);

  /// Null only for the world's roots.
  Node* Parent() const { return parent_; }

  /// Becomes the last child of `parent`, or of the scene's root when that is null.
  void SetParent(Node* parent, bool keepWorldPlace = true);

  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }

  /// The descendant at a path of names such as "items/sofa", active or not; null when there is none.
  Node* Find(std::string_view path) const;

  /// The names from the top of the scene down to this node, such as "/Canvas/Play".
  std::string Path() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Lifetime

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  bool IsAwake() const override { return activeInHierarchy_; }

  /// The node and all below it go at the end of the frame; until then they are whole.
  void Destroy();

  /// Lets the top-level node that this one lies under survive scene loads.
  void KeepAcrossLoads();

  // Components

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component), !HasNoUpdates<T>());
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The nearest T on this node or above it, or null.
  template <class T>
  T* GetInParents() const {
    if (auto* found = Get<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  /// Every T on this node and below it, in hierarchy order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow(includeInactive)) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Transform. Angles are degrees, applied about z, then x, then y.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  void SetLocalPosition(float x, float y) { position_ = {x, y, position_.z}; }

  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  void SetLocalScale(float scale) { scale_ = Vec3(scale); }

  /// A factor on top of the scale, which tweens neither see nor change: how a held button sinks.
  void SetSqueeze(float factor) { squeeze_ = factor; }
  float Squeeze() const { return squeeze_; }

  /// The scale as it is drawn and hit: the local scale times the squeeze.
  Vec3 ShownScale() const { return scale_ * squeeze_; }

  Vec3 LocalAngles() const { return angles_; }
  void SetLocalAngles(Vec3 degrees);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Rectangle. It lies around the node's position; its children follow their anchors when it is resized.

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  /// Where the node's position lies in its rectangle, as a fraction from the bottom left.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// Ties the node to a point, or to a span, of its parent's rectangle. The anchored position is kept.
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);

  /// Fills the parent's rectangle, less `margin` on each side, from now on.
  void Stretch(Vec2 margin = Vec2(0));

  Vec2 AnchoredPosition() const { return Vec2(position_) - AnchorPoint(); }
  void SetAnchoredPosition(Vec2 position);

  Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class World;

  template <class T>
  static constexpr bool HasNoUpdates() {
    using Inherited = void (Component::*)();
    return requires {
      requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
      requires std::is_same_v<decltype(&T::Update), Inherited>;
      requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    };
  }

  void Attach(std::unique_ptr<Component> component, bool hasUpdates);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsBelow(bool includeInactive) const;
  void Collect(bool includeInactive, std::vector<Component*>& all) const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Hold(bool held);
  void Dismantle();
  Vec2 AnchorPoint() const;
  void Reshape(Vec2 size, Vec2 pivot);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;  // Still being built, or being taken down.

  Vec3 position_{0};
  Vec3 scale_{1};
  float squeeze_ = 1;
  Vec3 angles_{0};
  Quat rotation_{1, 0, 0, 0};

  Vec2 size_{0};
  Vec2 pivot_{0.5f};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
};

/// The rotation of the given angles, in degrees.
Quat RotationOf(Vec3 degrees);

}  // namespace tavik
