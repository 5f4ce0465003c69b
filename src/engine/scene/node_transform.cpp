// A node's transform and rectangle.

#include <cmath>

#include "engine/scene/node.h"

namespace tavik {

Quat RotationOf(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

void Node::SetLocalAngles(Vec3 degrees) {
  angles_ = degrees;
  rotation_ = RotationOf(degrees);
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = glm::normalize(rotation);
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  // Inverts RotationOf by reading the rotated axes. The x angle comes out between -90 and 90, so
  // angles may read back differently: 100 about x returns as 80 with half turns about y and z. The
  // clamp keeps rounding from pushing asin out of its domain.
  angles_ = glm::degrees(Vec3(std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f)),
                              std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Vec3 Node::Position() const {
  return parent_ ? parent_->ToWorld(position_) : position_;
}

void Node::SetPosition(Vec3 position) {
  position_ = parent_ ? parent_->ToLocal(position) : position;
}

Quat Node::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Node::SetRotation(Quat rotation) {
  // Takes the parent's rotation off the left, the reverse of how Rotation puts it on.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
  // Multiplies axis by axis and leaves rotations out of account.
  return parent_ ? parent_->WorldScale() * ShownScale() : ShownScale();
}

Mat4 Node::LocalMatrix() const {
  const Vec3 scale = ShownScale();
  // Both setters keep angles_ and rotation_ in step, so zero angles allow skipping the conversion.
  Mat4 matrix = angles_ == Vec3(0) ? Mat4(1) : glm::mat4_cast(rotation_);
  // Scaling the columns applies the scale before the rotation, the same order as in ToWorld.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4(position_, 1);
  return matrix;
}

Mat4 Node::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
  const Vec3 inParent = position_ + rotation_ * (ShownScale() * localPoint);
  return parent_ ? parent_->ToWorld(inParent) : inParent;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  const Vec3 scale = ShownScale();
  Vec3 point = glm::inverse(rotation_) * (inParent - position_);
  // An axis scaled to zero cannot be inverted and yields 0 instead of a division by zero.
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
  return point;
}

void Node::SetSize(Vec2 size) {
  Reshape(size, pivot_);
}

void Node::SetPivot(Vec2 pivot) {
  Reshape(size_, pivot);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, since it is measured from them.
  const Vec2 anchored = AnchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(anchored);
}

void Node::Stretch(Vec2 margin) {
  SetAnchors(Vec2(0), Vec2(1));
  // A parent of 800 by 600 with a margin of 20 and 10 gives 760 by 580. The position is set last
  // because the new pivot moves the anchor point. The node needs a parent.
  Reshape(parent_->size_ - 2.0f * margin, Vec2(0.5f));
  SetAnchoredPosition(Vec2(0));
}

void Node::SetAnchoredPosition(Vec2 position) {
  position_ = Vec3(AnchorPoint() + position, position_.z);
}

std::array<Vec3, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  return {ToWorld({rect.min, 0}), ToWorld({rect.min.x, rect.max.y, 0}), ToWorld({rect.max, 0}),
          ToWorld({rect.max.x, rect.min.y, 0})};
}

Vec2 Node::AnchorPoint() const {
  // With split anchors the pivot picks the point between them: anchors 0 and 1 with pivot 0.25
  // give a quarter of the way across. A root measures from zero.
  return parent_ ? parent_->LocalRect().At(glm::mix(anchorMin_, anchorMax_, pivot_)) : Vec2(0);
}

void Node::Reshape(Vec2 size, Vec2 pivot) {
  // Also ends the recursion at children whose size does not depend on the parent's.
  if (size == size_ && pivot == pivot_) return;

  const Rect before = LocalRect();
  size_ = size;
  pivot_ = pivot;

  for (const auto& child : children_) {
    const Vec2 anchor = glm::mix(child->anchorMin_, child->anchorMax_, child->pivot_);
    // The child moves as far as its anchor point did, which keeps its anchored position.
    child->position_ += Vec3(LocalRect().At(anchor) - before.At(anchor), 0);
    // The child takes the share of the growth that its anchors span: with a span of 0.5, a parent
    // going from 100 to 140 adds 20.
    child->SetSize(child->size_ + (size - before.Size()) * (child->anchorMax_ - child->anchorMin_));
  }
}

}  // namespace tavik
