/*
 * Runs the picker in which a player previews an item's variants and then applies one or leaves.
 * Setup binds the item and decides whether leaving is allowed, and SelectVariant reports each
 * choice and remembers whether it may be applied. Apply relies on that remembered answer, so a
 * selection has to come before it. Outcomes leave through callbacks and the ApplyOrExitVariant
 * transition, while canExit_ holds back Hide and outside presses until the opening animation is
 * over.
 */
#include "decor/views/variant_selecting_ui_view.h"

#include "core/player/model.h"
#include "decor/hud/ui_transition_event_id.h"
#include "engine/assets/prefs.h"
#include "engine/tween/tweens.h"

namespace tavik {

void VariantSelectingUIView::OnCreate() {
  for (int i = 0; i < std::ssize(elements); ++i) {
    if (elements[i] && elements[i]->button)
      elements[i]->button->onClick.Connect(this, [this, i] { SelectVariant(i); });
  }
  if (applyButton) applyButton->onClick.Connect(this, [this] { Apply(); });
  if (exitButton) exitButton->onClick.Connect(this, [this] { Exit(); });
}

void VariantSelectingUIView::OnApplicationPause(bool paused) {
  // Progress is saved on the way into the pause only; resuming writes nothing.
  if (paused) Model::Instance().Save();
}

void VariantSelectingUIView::OnApplicationQuit() {
  Model::Instance().Save();
}

void VariantSelectingUIView::Setup(DesignItemData& item, const std::vector<const Sprite*>& variantSprites,
                                   const std::vector<std::optional<Currency>>& currencies, Vec3 position,
                                   bool isItemUnlocked) {
  // Only the address is kept, so the item must outlive its use by the picker.
  itemData_ = &item;
  const float y = position.y > 0 ? position.y - kIconGap : position.y + kIconGap;
  node().SetPosition({position.x, y, node().Position().z});

  for (int i = 0; i < std::ssize(elements); ++i) {
    // A cell without a sprite is skipped and keeps its earlier content. A currency list shorter
    // than the sprite list is fine: the cells beyond it get no price.
    if (i >= std::ssize(variantSprites) || !variantSprites[i] || !elements[i]) continue;
    elements[i]->Setup(variantSprites[i], i < std::ssize(currencies) ? currencies[i] : std::nullopt);
  }

  ShowExitButton(isItemUnlocked);

  if (!exitPanel) return;
  if (isItemUnlocked) {
    exitPanel->OnPointerDownAction = [this] {
      // Checked at the moment of the press, since the action is installed before Show has
      // finished.
      if (canExit_) Exit();
    };
  } else {
    exitPanel->OnPointerDownAction = [] {};
  }
}

// An item just paid for is kept until a variant is applied: the way out is for unlocked items only, and
// the apply button stands alone in the middle meanwhile.
void VariantSelectingUIView::ShowExitButton(bool shown) {
  if (!exitButton) return;
  exitButton->node().SetActive(shown);
  if (!applyButton) return;
  Node& apply = applyButton->node();
  // Stored once, on the first call, before the button is ever moved. Reading it again later could
  // pick up the centred place and lose the one beside the exit button.
  if (!applyAt_) applyAt_ = apply.LocalPosition();
  apply.SetLocalPosition(shown ? *applyAt_ : Vec3{0, applyAt_->y, applyAt_->z});
}

void VariantSelectingUIView::SelectVariantDelayed(int index) {
  Invoke(0, [this, index] { SelectVariant(index); });
}

void VariantSelectingUIView::SelectVariant(int index) {
  if (index < 0 || index >= std::ssize(elements) || !elements[index]) return;
  if (selectedOutline && elements[index]->button) {
    selectedOutline->node().SetPosition(elements[index]->button->node().Position());
  }
  // Listeners hear of the change before the predicate is asked and before variantIndex is read
  // below, so both see whatever the listener has updated.
  if (ChangeEvent) ChangeEvent(index);
  // Kept for Apply, which does not ask again. With no predicate set the answer is false and the
  // button looks disabled.
  predicateResult_ = ApplyPredicateEvent ? ApplyPredicateEvent() : false;

  if (!applyButton || !itemData_) return;
  auto* face = applyButton->node().Get<Image>();
  if (!face) return;

  const int shown = itemData_->variantIndex;
  const bool adPrice = shown >= 0 && shown < std::ssize(itemData_->variantCosts) &&
                       itemData_->variantCosts[shown].type == CurrencyType::Ads;
  if (!predicateResult_) {
    face->sprite = applySpriteDisable;
  } else if (adPrice && !itemData_->IsVariantUnlocked(index)) {
    face->sprite = applySpriteAd;
  } else {
    face->sprite = applySpriteNormal;
  }
}

void VariantSelectingUIView::Show(Action onComplete) {
  // Closing is barred until the opening tween completes; Hide returns at once while this is false.
  canExit_ = false;
  node().SetActive(true);
  if (exitPanel) exitPanel->node().SetActive(true);

  KillTweens(node());
  node().SetLocalScale(kShowStartScale);
  TweenScale(node(), 1, kShowDuration)
      .Ease(Ease::OutBack)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        canExit_ = true;
        if (onComplete) onComplete();
      });

  if (ShowEvent) ShowEvent();
  // Comes after ShowEvent, so it corrects the position the picker has once the listeners are done.
  KeepInsideCanvas();
}

void VariantSelectingUIView::KeepInsideCanvas() {
  Vec3 at = node().LocalPosition();
  const float half = node().Size().x / 2;
  // The margin applies only once an edge crosses the canvas. With a canvas of 720 and a picker 300
  // wide, x = 250 puts the right edge at 400, past 360, so x becomes 360 - 150 - 5 = 205; x = 205
  // to 210 is left alone.
  if (at.x - half < -canvasWidth / 2) {
    at.x = -canvasWidth / 2 + half + kEdgeMargin;
  } else if (at.x + half > canvasWidth / 2) {
    at.x = canvasWidth / 2 - half - kEdgeMargin;
  }
  at.z = 0;
  node().SetLocalPosition(at);
}

void VariantSelectingUIView::Hide(bool animation, Action onComplete) {
  if (!canExit_) return;
  if (exitPanel) exitPanel->OnPointerDownAction = nullptr;

  const auto close = [this] {
    node().SetActive(false);
    if (exitPanel) exitPanel->node().SetActive(false);
  };
  if (!animation) {
    node().SetLocalScale(0);
    return close();
  }
  KillTweens(node());
  TweenScale(node(), kShowStartScale, kHideDuration)
      .Ease(Ease::InSine)
      .OnComplete([onComplete = std::move(onComplete), close] {
        // The callback runs while the picker is still active, and the nodes are switched off after
        // it.
        if (onComplete) onComplete();
        close();
      });
}

void VariantSelectingUIView::Apply() {
  if (predicateResult_ && ApplyValidateEvent) {
    // The transition is handed over as a response, so the picker closes when the validator calls
    // it, not when the button is pressed.
    ApplyValidateEvent([] { RaiseTransition(UITransitionEventId::ApplyOrExitVariant); });
  }

  Model& model = Model::Instance();
  // Saves only when the model is loaded and the update returns true. This part runs whether or not
  // the variant could be applied.
  if (model.isLoaded && model.UpdatePlayerHomeDesignData()) model.Save();
  Prefs::Flush();
}

void VariantSelectingUIView::Exit() {
  if (ExitEvent) ExitEvent();
  RaiseTransition(UITransitionEventId::ApplyOrExitVariant);
}

}  // namespace tavik
