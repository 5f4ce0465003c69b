/*
 * Shows an item's name and price in a bubble beside its icon and turns a tap into a purchase.
 * Setup fills and places the bubble, and Show and Hide animate it while setting the flags behind
 * IsBusy, which blocks taps. An accepted tap raises the confirmation, lets the coins fly if there
 * is a controller for them, and only then calls UnlockConfirmEvent.
 */
#include "decor/views/selected_item_info_ui_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "decor/hud/ui_transition_event_id.h"
#include "economy/effects/flying_coins_controller.h"
#include "engine/tween/tweens.h"

namespace tavik {

void SelectedItemInfoUIView::Setup(const std::string& name, int cost, const Sprite* currencySprite,
                                   Vec3 position) {
  if (nameText) nameText->SetText(name);
  if (costText) costText->SetText(std::to_string(cost));
  if (currencyImage) currencyImage->sprite = currencySprite;
  cost_ = cost;
  iconPosition_ = position;

  // Icons in the upper half get the bubble underneath, the others above, so it opens towards the
  // middle of the screen.
  const bool below = position.y > 0;
  node().SetPosition(
      {position.x, below ? position.y - kIconGap : position.y + kIconGap, node().Position().z});
  KeepInsideCanvas(below);
}

// Expects the node to stand at the icon's x already, since the tail's offset is measured from
// there. On a canvas 720 wide, a bubble 200 wide may sit between -255 and 255; for an icon at 300
// it stops at 255 and the tail moves 45 to the right. The tail's own limit keeps it from sliding
// off the bubble's end.
void SelectedItemInfoUIView::KeepInsideCanvas(bool belowIcon) {
  Vec3 at = node().LocalPosition();
  const float iconX = at.x;
  const float half = node().Size().x / 2;
  at.x = std::clamp(at.x, -canvasWidth / 2 + half + kEdgeMargin, canvasWidth / 2 - half - kEdgeMargin);
  node().SetLocalPosition(at);

  if (!tail) return;
  const float reach = half - tail->Size().x;
  const float height = node().Size().y / 2 + tail->Size().y / 2 - 14;
  tail->SetLocalPosition(std::clamp(iconX - at.x, -reach, reach), belowIcon ? height : -height);
  tail->SetLocalScale({1, belowIcon ? -1.0f : 1.0f, 1});
}

void SelectedItemInfoUIView::Show(Action onComplete) {
  isOpening_ = true;
  if (exitPanel) exitPanel->node().SetActive(true);
  node().SetActive(true);

  if (auto* group = node().Get<CanvasGroup>()) {
    KillTweens(*group);
    group->alpha = kShowFadeStart;
    TweenFade(*group, 1, kShowFadeDuration);
  }
  KillTweens(node());
  node().SetLocalScale(0);
  TweenScale(node(), 1, kShowScaleDuration)
      .Ease(Ease::OutBack)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        isOpening_ = false;
        if (onComplete) onComplete();
      });

  if (exitPanel) exitPanel->OnPointerDownAction = [] { RaiseTransition(UITransitionEventId::ItemInfoClose); };
}

void SelectedItemInfoUIView::Hide(bool deactivateExitPanel, Action onComplete) {
  isClosing_ = true;
  // Dropping the action first keeps a second press outside from raising the close transition again
  // during the animation.
  if (exitPanel) exitPanel->OnPointerDownAction = nullptr;

  const auto finish = [this, deactivateExitPanel, onComplete = std::move(onComplete)] {
    isClosing_ = false;
    if (deactivateExitPanel && exitPanel) exitPanel->node().SetActive(false);
    node().SetActive(false);
    if (onComplete) onComplete();
  };

  KillTweens(node());
  node().SetLocalScale(1);
  TweenScale(node(), kHideScale, kHideDuration).Ease(Ease::InQuad);
  if (auto* group = node().Get<CanvasGroup>()) {
    KillTweens(*group);
    TweenFade(*group, 0, kHideDuration).OwnedBy(this).OnComplete(finish);
  } else {
    // With no group to fade, a timer of the same length runs the same ending, so the callback
    // still comes after the shrinking.
    Invoke(kHideDuration, finish);
  }
}

void SelectedItemInfoUIView::OnUnlockTapped() {
  if (IsBusy()) return;
  if (UnlockCondition && !UnlockCondition()) return;

  RaiseTransition(UITransitionEventId::ItemInfoUnlockConfirmed);
  AudioManager::Play_SFX(AudioClipId::CoinFly);

  const auto arrive = [this] {
    AudioManager::Play_SFX(AudioClipId::CoinFlyUnlock);
    if (UnlockConfirmEvent) UnlockConfirmEvent();
    RaiseTransition(UITransitionEventId::ShowVariant);
  };

  float duration = 0;
  if (flyingCoin) {
    duration = flyingCoin->StartWithTarget(Vec2(iconPosition_), Guard(arrive));
  } else {
    arrive();
  }
  // The counter is told the flight's length so both can run together; with no flight the duration
  // is 0. The cost is negated because the callback expects a change: a price of 50 arrives as -50.
  if (PlayDecreaseCoinEffectEvent) PlayDecreaseCoinEffectEvent(duration, -cost_);
}

}  // namespace tavik
