/*
 * Keeps one button over each design item and slides an exit button in and out with them.
 * Initialize builds the buttons and must run before Show, which positions them over their items'
 * icons and scales them up. A tap goes back through the button's index to its item and on to one
 * of two callbacks, depending on whether the item is unlocked. The canPressOut_ flag makes the
 * exit button ignore taps while it is false.
 */
#include "decor/views/edit_room_ui_view.h"

#include "core/audio/audio_manager.h"
#include "decor/hud/ui_transition_event_id.h"
#include "decor/items/design_item_view.h"
#include "engine/tween/tweens.h"

namespace tavik {

void EditRoomUIView::Initialize(const std::vector<DesignItemView*>& items) {
  if (exitButton) {
    Node& exit = exitButton->node();
    // The shown place is captured from the live layout, so the button must stand there when this
    // runs. The hidden y comes from its height: 100 units high gives -120.
    exitButtonShowPosition_ = exit.AnchoredPosition();
    exitButtonHidePosition_ = {exitButtonShowPosition_.x, kExitHiddenShare * exit.Size().y};
    exit.SetAnchoredPosition(exitButtonHidePosition_);
    exitButton->onClick.Connect(this, [this] {
      if (!canPressOut_) return;
      AudioManager::Play_SFX(AudioClipId::PanelOut);
      RaiseTransition(UITransitionEventId::HideEdit);
    });
  }

  items_.clear();
  iconButtons_.clear();
  for (int i = 0; i < std::ssize(items); ++i) {
    items_.push_back(items[i]);
    Node& made = Instantiate(iconButtonTemplate, iconButtonPackTransform.Get());
    // The pointer is dereferenced for its id, so `items` must hold no null entries.
    made.name = GetId(*items[i]);
    Button* button = made.Get<Button>();
    if (!button) button = &made.Add<Button>();
    // The index is captured, not the item, so items_ and iconButtons_ must stay in step.
    button->onClick.Connect(this, [this, i] { OnItemClicked(i); });
    iconButtons_.push_back(button);
  }
  SetActiveAllIconButtons(false);
}

void EditRoomUIView::OnItemClicked(int index) {
  if (index < 0 || index >= std::ssize(items_) || !items_[index]) return;
  DesignItemView& item = *items_[index];
  if (IsUnlocked(item)) {
    AudioManager::Play_SFX(AudioClipId::ItemSelect);
    if (IconClickEvent) IconClickEvent(item);
  } else if (IconLockEvent) {
    IconLockEvent(item);
  }
}

void EditRoomUIView::SetActiveAllIconButtons(bool /*flag*/) {
  ScaleButtons(0);
}

void EditRoomUIView::ScaleButtons(float scale) {
  for (const Ref<Button>& button : iconButtons_) {
    if (button) button->node().SetLocalScale(scale);
  }
}

void EditRoomUIView::ShowAllIconButtons() {
  for (int i = 0; i < std::ssize(iconButtons_); ++i) {
    if (!iconButtons_[i] || !items_[i]) continue;
    Node& button = iconButtons_[i]->node();
    DesignItemView& item = *items_[i];
    Node* icon = GetIcon(item);
    if (IsUnlocked(item)) {
      if (auto* face = button.Get<Image>()) {
        // The sprite tells an item whose variants are all unlocked from one that still has some to
        // get.
        face->sprite = item.primaryData->IsAllVariantUnlocked() ? unlockedAllSprite : unlockedSprite;
      }
      if (icon) button.SetPosition(icon->Position());
    } else if (icon && icon->IsActive()) {
      button.SetPosition(icon->Position());
    } else {
      // A locked item without an active icon is not on offer, so its button is parked far away
      // instead of being removed, which keeps the indices aligned.
      button.SetPosition(kOutOfSight);
    }
  }

  SetActiveAllIconButtons(true);
  iconButtonScale_ = kSmallButtonScale;
  canPressOut_ = false;
  TweenField(*this, iconButtonScale_, 1.0f, kButtonsInDuration)
      .Ease(Ease::OutBack)
      .OnUpdate([this] { ScaleButtons(iconButtonScale_); })
      .OnComplete([this] {
        ScaleButtons(iconButtonScale_);
        canPressOut_ = true;
      });
}

void EditRoomUIView::HideAllIconButtons() {
  iconButtonScale_ = 1;
  canPressOut_ = false;
  TweenField(*this, iconButtonScale_, kSmallButtonScale, kButtonsOutDuration)
      .Ease(Ease::InSine)
      .OnUpdate([this] { ScaleButtons(iconButtonScale_); })
      .OnComplete([this] {
        // The tween stops at kSmallButtonScale, still visible, so the last step drops the scale to
        // zero.
        ScaleButtons(0);
        canPressOut_ = true;
      });
}

void EditRoomUIView::Show() {
  node().SetActive(true);
  ShowAllIconButtons();
  canPressOut_ = false;
  if (!exitButton) return;
  TweenAnchoredPosition(exitButton->node(), exitButtonShowPosition_, kSlideDuration)
      .Ease(Ease::OutSine)
      .OwnedBy(this)
      .OnComplete([this] { canPressOut_ = true; });
}

void EditRoomUIView::Hide() {
  HideAllIconButtons();
  if (!exitButton) return node().SetActive(false);
  // The node stays active until the slide ends. The slide outlasts the icons' shrinking, 0.25 s
  // against 0.16 s, so the shrinking can finish first.
  TweenAnchoredPosition(exitButton->node(), exitButtonHidePosition_, kSlideDuration)
      .Ease(Ease::InSine)
      .OwnedBy(this)
      .OnComplete([this] { node().SetActive(false); });
}

}  // namespace tavik
