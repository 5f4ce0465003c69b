#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/player/design_item_data.h"
#include "decor/views/pointer_down_trigger.h"
#include "decor/views/variant_element_ui_view.h"

namespace tavik {

/// The bubble of variants: one cell a variant, an outline on the chosen one, apply and exit.
class VariantSelectingUIView : public Component {
 public:
  using ApplyPredicate = std::function<bool()>;
  using ApplyValidate = std::function<void(Action response)>;

  static constexpr float kIconGap = 15;    // world units between the icon and the picker
  static constexpr float kEdgeMargin = 5;  // canvas units kept inside the canvas
  static constexpr float kShowStartScale = 0.25f;
  static constexpr float kShowDuration = 0.25f;
  static constexpr float kHideDuration = 0.15f;

  Ref<PointerDownTrigger> exitPanel;
  Ref<Image> selectedOutline;
  Ref<Button> applyButton;
  Ref<Button> exitButton;
  std::vector<Ref<VariantElementUIView>> elements;
  const Sprite* applySpriteNormal = nullptr;
  const Sprite* applySpriteDisable = nullptr;
  const Sprite* applySpriteAd = nullptr;
  float canvasWidth = 720;

  Action ShowEvent;
  ApplyPredicate ApplyPredicateEvent;
  ApplyValidate ApplyValidateEvent;
  Action ExitEvent;
  std::function<void(int)> ChangeEvent;

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Setup(DesignItemData& item, const std::vector<const Sprite*>& variantSprites,
             const std::vector<std::optional<Currency>>& currencies, Vec3 position, bool isItemUnlocked);

  /// Selects after a frame, once the picker has been laid out.
  void SelectVariantDelayed(int index);
  void SelectVariant(int index);

  void Show(Action onComplete = {});
  void Hide(bool animation, Action onComplete = {});

  void Apply();
  void Exit();

  bool CanExit() const { return canExit_; }
  DesignItemData* ItemData() const { return itemData_; }

 private:
  void KeepInsideCanvas();
  void ShowExitButton(bool shown);

  bool canExit_ = true;
  std::optional<Vec3> applyAt_;  // the apply button's place beside the exit button
  bool predicateResult_ = false;
  DesignItemData* itemData_ = nullptr;
};

}  // namespace tavik
