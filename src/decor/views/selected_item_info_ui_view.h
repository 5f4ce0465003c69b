#pragma once

#include <functional>
#include <string>

#include "decor/views/pointer_down_trigger.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

class FlyingCoinsController;

/// The bubble beside a lock icon: the item's name and price. A tap on it pays, with a flight to the icon.
class SelectedItemInfoUIView : public PointerHandler {
 public:
  using Predicate = std::function<bool()>;

  static constexpr float kIconGap = 10;    // world units between the icon and the bubble
  static constexpr float kEdgeMargin = 5;  // canvas units kept inside the canvas
  static constexpr float kShowFadeStart = 0.25f;
  static constexpr float kShowFadeDuration = 0.2f;
  static constexpr float kShowScaleDuration = 0.25f;
  static constexpr float kHideDuration = 0.25f;
  static constexpr float kHideScale = 0.25f;

  Ref<FlyingCoinsController> flyingCoin;
  Ref<PointerDownTrigger> exitPanel;
  Ref<Text> costText;
  Ref<Text> nameText;
  Ref<Image> currencyImage;
  Ref<Node> tail;  // points at the icon, above or below the bubble
  float canvasWidth = 720;

  Predicate UnlockCondition;
  Action UnlockConfirmEvent;
  std::function<void(float duration, int change)> PlayDecreaseCoinEffectEvent;

  void Setup(const std::string& name, int cost, const Sprite* currencySprite, Vec3 position);
  void Show(Action onComplete = {});
  void Hide(bool deactivateExitPanel, Action onComplete = {});

  void OnPointerClick(const PointerEvent&) override { OnUnlockTapped(); }
  void OnUnlockTapped();

  bool IsBusy() const { return isOpening_ || isClosing_; }

 private:
  void KeepInsideCanvas(bool belowIcon);

  Vec3 iconPosition_{0};
  int cost_ = 0;
  bool isOpening_ = false;
  bool isClosing_ = false;
};

}  // namespace tavik
