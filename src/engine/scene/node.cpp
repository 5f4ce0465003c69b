// A node's place in the hierarchy, and its activity.

#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"

namespace tavik {

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>());
  child.name = std::move(childName);
  child.parent_ = this;
  // The flag is copied without a refresh, since a new node has no components to tell. Below a held
  // parent it is false, and hooks wait for the release.
  child.activeInHierarchy_ = activeInHierarchy_;
  child.SetAnchoredPosition(Vec2(0));
  return child;
}

void Node::SetParent(Node* parent, bool keepWorldPlace) {
  if (!parent) parent = &World::Get().SceneRoot();
  // The walk starts at the new parent itself, so a node is also refused as its own parent. It
  // throws before anything has changed.
  for (const Node* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("a node cannot lie below itself: " + Path());
  }

  // The world place is read while the old parents still determine it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  std::unique_ptr<Node> self = Detach();
  parent->children_.push_back(std::move(self));
  parent_ = parent;

  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent->WorldScale();
    // WorldScale includes the squeeze, so it is divided out again: a world scale of 2 below a
    // parent of scale 4, with squeeze 0.5, gives a local scale of 1. If the parent is flat on some
    // axis, the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) scale_ = scale / parentScale / squeeze_;
  }
  RefreshActivity();
}

Node* Node::Find(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::size_t slash = path.find('/');

  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // For "items/sofa" the child "items" is asked for "/sofa", whose leading slash is stripped.
    // When that fails, the search goes on to later siblings of the same name.
    if (Node* found = child->Find(path.substr(slash))) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  // A root yields an empty string, so its own name never appears in a path.
  return parent_ ? parent_->Path() + "/" + name : "";
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The node is already out of the list here, so the count is one lower: of three siblings, index
  // 3 is clamped to 2, the last place. SetAsLastSibling relies on this.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(parent_->ChildCount());
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Node::Destroy() {
  World::Get().doomed_.push_back(this);
}

void Node::KeepAcrossLoads() {
  // Climbs until the parent is one of the world's roots, which have no parent themselves.
  Node* top = this;
  while (top->parent_->parent_) top = top->parent_;

  Node& kept = World::Get().KeptRoot();
  if (top->parent_ != &kept) top->SetParent(&kept, false);
}

void Node::Attach(std::unique_ptr<Component> component, bool hasUpdates) {
  Component& added = *components_.emplace_back(std::move(component));
  // The back pointer and the update flag must be set before the two calls below, which read them.
  // On an inactive or held node no hook runs yet; RefreshActivity makes up for it later.
  added.node_ = this;
  added.hasUpdates_ = hasUpdates;
  added.CreateIfDue();
  added.RefreshRunning();
}

// Hands ownership to the caller and leaves parent_ pointing at the old parent, which
// SetSiblingIndex uses to put the node back.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
  std::vector<Component*> all;
  Collect(includeInactive, all);
  return all;
}

void Node::Collect(bool includeInactive, std::vector<Component*>& all) const {
  // Tests the node's own flag, so inactive ancestors of the starting node do not matter, while an
  // inactive node cuts off its whole branch.
  if (!active_ && !includeInactive) return;
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->Collect(includeInactive, all);
}

// The flags of the whole subtree are settled before any hook runs, since a hook may change them again.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);

  // Routines and delayed calls end before any OnDisable runs.
  for (Component* component : affected) {
    if (component->IsAwake()) continue;
    component->StopAllRoutines();
    component->CancelInvokes();
  }
  // Separate passes let every OnCreate of the affected components run before the first OnEnable.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !held_ && (!parent_ || parent_->activeInHierarchy_);
  // Nodes below depend on this result and their own flags, so when it is unchanged the branch can
  // be left alone.
  if (active == activeInHierarchy_) return;

  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Hold(bool held) {
  held_ = held;
  RefreshActivity();
}

// Every hook runs while the whole subtree is still there.
void Node::Dismantle() {
  // Holding deactivates the subtree, so OnDisable comes before OnDestroy.
  Hold(true);
  for (Component* component : ComponentsBelow(true)) {
    // Clearing the flag keeps OnDestroy from running twice when a node and one of its ancestors
    // are both dismantled.
    if (std::exchange(component->created_, false)) component->OnDestroy();
  }
}

}  // namespace tavik
