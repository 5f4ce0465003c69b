/*
 * Shows a design item's looks on its part renderers and answers the controller's questions about
 * its icon, dependencies and lock state. OnCreate collects one renderer slot per entry of
 * subVisuals, and the other methods go through those slots, so it has to run before a look can
 * appear. The chosen index lives in primaryData, which the controller reads and writes too. The
 * lock icon's bobbing is also here.
 */
#include "decor/items/design_item_view.h"

#include <cmath>

#include "engine/input/collider.h"
#include "engine/scene/time.h"

namespace tavik {

bool IsFreePrice(const Currency& price) {
  return price.type == CurrencyType::None || price.type == CurrencyType::Star || price.value <= 0;
}

void MarkFreeVariants(DesignItemData& data) {
  for (int variant = 0; variant < data.variantCount; ++variant) {
    // With three variants and the prices {None, Coin 50}, variant 0 is owned by its price, variant
    // 2 because it has no entry, and variant 1 has to be bought.
    const bool unpriced = variant >= std::ssize(data.variantCosts);
    if (unpriced || IsFreePrice(data.variantCosts[variant])) data.UnlockVariant(variant);
  }
}

void DesignItemView::OnCreate() {
  subVisualSpriteRenderers_.clear();
  for (int part = 0; part < std::ssize(subVisuals); ++part) {
    Node* sub = node().Find("sub" + std::to_string(part));
    // A missing child still gets a null slot, so that slot i goes on matching subVisuals[i].
    subVisualSpriteRenderers_.push_back(sub ? sub->Get<SpriteRenderer>() : nullptr);
  }
  MarkFreeVariants(*primaryData);
}

void DesignItemView::SetVariant(int idx) {
  // The index is stored before any check, so the data changes even when no picture does.
  primaryData->variantIndex = idx;
  if (idx == DefaultVariantIndex) {
    for (int part = 0; part < std::ssize(subVisuals); ++part)
      ShowOnPart(part, subVisuals[part].defaultVariant);
    return;
  }
  if (idx < 0 || idx >= GetVariantCount()) return;

  for (int part = 0; part < std::ssize(subVisuals); ++part) {
    const auto& variants = subVisuals[part].collectionOfVariant;
    // The range check above uses the first part's count. A part with fewer looks keeps its present
    // picture: index 2 leaves a part with two looks as it was.
    if (idx < std::ssize(variants)) ShowOnPart(part, variants[idx]);
  }
}

void DesignItemView::ShowOnPart(int part, const Variant& look) {
  // Covers both a part whose child was not found and a call made before OnCreate, when there are
  // no slots at all.
  if (part >= std::ssize(subVisualSpriteRenderers_) || !subVisualSpriteRenderers_[part]) return;
  SpriteRenderer& renderer = *subVisualSpriteRenderers_[part];
  renderer.sprite = look.sprite;
  renderer.node().SetLocalPosition(look.offset);
}

int DesignItemView::GetVariantCount() const {
  return subVisuals.empty() ? 0 : static_cast<int>(subVisuals.front().collectionOfVariant.size());
}

void DesignItemView::SetVisualActive(bool flag) {
  for (const Ref<SpriteRenderer>& renderer : subVisualSpriteRenderers_) {
    // Only the part nodes are switched, not the item's own node; the icon is shown and hidden
    // separately by the controller.
    if (renderer) renderer->node().SetActive(flag);
  }
}

void DesignItemView::UpdatePhysicsShape() {
  for (const Ref<SpriteRenderer>& renderer : subVisualSpriteRenderers_) {
    // A part without a sprite has no outline to follow, so its collider keeps the points it had.
    if (!renderer || !renderer->sprite) continue;
    if (auto* collider = renderer->node().Get<PolygonCollider>()) collider->points = renderer->LocalOutline();
  }
}

std::vector<SpriteRenderer*> DesignItemView::GetSpriteRenderers() const {
  std::vector<SpriteRenderer*> renderers;
  // A missing part is passed on as null, so users of the list must test each entry.
  for (const Ref<SpriteRenderer>& renderer : subVisualSpriteRenderers_) renderers.push_back(renderer.Get());
  return renderers;
}

void IconTouchHandler::Start() {
  idlePositionY = node().LocalPosition().y;
}

void IconTouchHandler::Update() {
  const Vec3 at = node().LocalPosition();
  // The offset is taken from the fixed idlePositionY, not from the current height, so it stays
  // within 0.06 either way and does not add up from frame to frame. The x position shifts the
  // phase, so icons side by side bob out of step.
  const float bob = kBobHeight * std::sin(at.x + kBobSpeed * static_cast<float>(Time::Now()));
  node().SetLocalPosition(at.x, idlePositionY + bob);
}

Node* GetIcon(const DesignItemView& item) {
  return item.node().Find("icon");
}

bool HasDefaultVariant(const DesignItemView& item) {
  return !item.subVisuals.empty() && item.subVisuals.front().defaultVariant.sprite != nullptr;
}

bool IsDependenciesUnlocked(const DesignItemView& item) {
  for (const Ref<DesignItemView>& dependency : item.unlockDependencies) {
    // An empty list, or a dependency whose Ref is null, holds nothing back.
    if (dependency && !IsUnlocked(*dependency)) return false;
  }
  return true;
}

bool IsDependenciesUnlocked(const DesignItemView& item, const DesignItemView& current) {
  for (const Ref<DesignItemView>& dependency : item.unlockDependencies) {
    if (dependency && dependency.Get() != &current && !IsUnlocked(*dependency)) return false;
  }
  return true;
}

const std::string& GetPriviousID(const DesignItemView& item) {
  return item.primaryData->previousId;
}

const std::string& GetId(const DesignItemView& item) {
  return item.primaryData->id;
}

bool IsUnlocked(const DesignItemView& item) {
  return item.primaryData->unlocked;
}

int GetUnlockedCountToUnlock(const DesignItemView& item) {
  return item.primaryData->unlockedCountToUnlock;
}

}  // namespace tavik
