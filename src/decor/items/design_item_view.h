#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/player/design_item_data.h"
#include "decor/effects/design_item_effect_type.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/sprite_renderer.h"

namespace tavik {

/// Gives the renderers of an object's pictures.
class ISpriteRenderersProvider {
 public:
  virtual ~ISpriteRenderersProvider() = default;
  virtual std::vector<SpriteRenderer*> GetSpriteRenderers() const = 0;
};

/// A design item of a room: its picture parts ("sub0", "sub1" ...), its looks and its lock icon ("icon").
class DesignItemView : public Component, public ISpriteRenderersProvider {
 public:
  static constexpr int DefaultVariantIndex = -1;

  struct Variant {
    const Sprite* sprite = nullptr;
    Vec3 offset{0};  // where the part's renderer lies for this look
  };

  struct SubVisual {
    Variant defaultVariant;  // the worn look while the item is locked; its sprite may be absent
    std::vector<Variant> collectionOfVariant;
  };

  std::shared_ptr<DesignItemData> primaryData = std::make_shared<DesignItemData>();
  DesignItemEffectType effectType = DesignItemEffectType::BounceScaleWithParticle;
  std::vector<SubVisual> subVisuals;
  std::vector<Ref<DesignItemView>> unlockDependencies;

  /// Finds the part renderers and marks the variants that cost nothing as owned.
  void OnCreate() override;

  /// -1 is the default look. Another index out of range is stored and changes no picture.
  void SetVariant(int idx);
  int GetVariantCount() const;
  void SetVisualActive(bool flag);

  /// Makes each part's tap area follow the picture on show.
  void UpdatePhysicsShape();

  std::vector<SpriteRenderer*> GetSpriteRenderers() const override;

 private:
  void ShowOnPart(int part, const Variant& look);

  std::vector<Ref<SpriteRenderer>> subVisualSpriteRenderers_;
};

/// Whether a price leaves its variant free, and so owned from the start.
bool IsFreePrice(const Currency& price);

/// Sets the bit of every variant whose price is free.
void MarkFreeVariants(DesignItemData& data);

/// Runs `touchAction` when the item's pictures are pressed.
class DesignItemTouchTrigger : public PointerHandler {
 public:
  Action touchAction;

  void OnPointerDown(const PointerEvent&) override {
    if (touchAction) touchAction();
  }
};

/// The lock icon: it bobs, and a tap on it runs `OnPointerClickAction`.
class IconTouchHandler : public PointerHandler {
 public:
  static constexpr float kBobHeight = 0.06f;
  static constexpr float kBobSpeed = 2;

  Action OnPointerClickAction;
  float idlePositionY = 0;

  void Start() override;
  void Update() override;
  void OnPointerClick(const PointerEvent&) override {
    if (OnPointerClickAction) OnPointerClickAction();
  }
};

// What the design controller asks of an item.
Node* GetIcon(const DesignItemView& item);
bool HasDefaultVariant(const DesignItemView& item);
bool IsDependenciesUnlocked(const DesignItemView& item);
/// Counts `current` as unlocked.
bool IsDependenciesUnlocked(const DesignItemView& item, const DesignItemView& current);
const std::string& GetPriviousID(const DesignItemView& item);
const std::string& GetId(const DesignItemView& item);
bool IsUnlocked(const DesignItemView& item);
int GetUnlockedCountToUnlock(const DesignItemView& item);

}  // namespace tavik
