/*
 * Runs the unlocking of a room's items. Initialize sorts the items into unlockedItems_ and
 * remainingItems_ and connects touches and view callbacks to the controller. A touched lock icon
 * selects its item and fills the price panel; a confirmed payment takes the flowers and lets
 * further icons appear. The paid item stays in remainingItems_ until UnlockItem moves it, after a
 * look has been applied in the picker. selectedItem_ and selectedItemVariantIndex_ carry the
 * choice from the touch to the later view callbacks, so those callbacks do nothing useful before
 * Select has run.
 */
#include "decor/items/design_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/model.h"
#include "decor/effects/design_item_effect_controller.h"
#include "decor/hud/ui_transition_event_id.h"
#include "decor/rooms/currency_data_table.h"
#include "decor/rooms/room_data_table.h"
#include "decor/views/edit_room_ui_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"
#include "economy/currency/currency_ui_view.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace tavik {

// Expects to run once per room: neither list is cleared first, so a second call would add its
// items to those already held.
void DesignController::Initialize(const std::vector<DesignItemView*>& items) {
  if (!items.empty()) {
    // The first item's icon gives the full size for all icons. It must be read here, because a
    // hiding tween later takes an icon's own scale to 0.
    if (Node* icon = GetIcon(*items.front())) iconScale_ = icon->LocalScale().x;
  }

  for (DesignItemView* item : items) {
    if (Node* icon = GetIcon(*item)) icon->SetActive(false);
    if (IsUnlocked(*item)) {
      unlockedItems_.push_back(item);
      // The look is set before the shape, since the tap area is traced from the sprite on show.
      item->SetVariant(item->primaryData->variantIndex);
      item->UpdatePhysicsShape();
    } else {
      if (HasDefaultVariant(*item)) {
        item->SetVariant(DesignItemView::DefaultVariantIndex);
        item->UpdatePhysicsShape();
      } else {
        // Without a worn look there is nothing to show for a locked item, so its parts stay hidden
        // until a preview or the unlock turns them on.
        item->SetVisualActive(false);
      }
      remainingItems_.push_back(item);
    }

    if (auto* trigger = item->node().Get<DesignItemTouchTrigger>()) {
      // The callback keeps its own Ref and tests it at each touch, so a touch that finds the item
      // gone does nothing.
      trigger->touchAction = [this, ref = Ref<DesignItemView>(item)] {
        if (ref) OnDesignItemTouched(*ref);
      };
    }
    if (Node* icon = GetIcon(*item)) {
      if (auto* handler = icon->Get<IconTouchHandler>()) {
        handler->OnPointerClickAction = [this, ref = Ref<DesignItemView>(item)] {
          if (ref) OnDesignIconTouched(*ref);
        };
      }
    }
  }

  // This waits until the loop is done: an item's predecessor may come later in the list, and it
  // counts as finished unless it is found in remainingItems_.
  UpdateVisibleIcon(nullptr);

  if (currencyView) currencyView->AttachStamina(&PlayerData::current.stamina);

  if (selectedItemInfoView) {
    selectedItemInfoView->UnlockCondition = [this] { return ItemUnlockCondition(); };
    selectedItemInfoView->UnlockConfirmEvent = [this] { ItemUnlockConfirmed(); };
    // The price is paid in flowers, so it is the flower counter that counts down while they fly.
    selectedItemInfoView->PlayDecreaseCoinEffectEvent = [this](float duration, int change) {
      if (currencyView) currencyView->PlayChangeFlowerAnim(duration, change);
    };
  }

  if (variantSelectView) {
    variantSelectView->ShowEvent = [this] { ShowItemVariant(); };
    variantSelectView->ChangeEvent = [this](int index) { ChangeItemVariant(index); };
    variantSelectView->ApplyPredicateEvent = [this] { return ApplyItemVariantPredicate(); };
    variantSelectView->ApplyValidateEvent = [this](Action response) {
      ApplyItemVariantValidate(std::move(response));
    };
    variantSelectView->ExitEvent = [this] { ExitItemVariant(); };
  }

  if (editRoomView) {
    editRoomView->Initialize(items);
    editRoomView->IconClickEvent = [this](DesignItemView& item) { OnDesignItemTouched(item); };
    editRoomView->IconLockEvent = [this](DesignItemView& item) { OnDesignIconTouched(item); };
  }
}

// The unlock order

bool DesignController::IsRemainingId(const std::string& id) const {
  return std::ranges::any_of(remainingItems_,
                             [&](const Ref<DesignItemView>& item) { return item && GetId(*item) == id; });
}

bool DesignController::MayShowIcon(const DesignItemView& item, const DesignItemView* paid) const {
  // With four icons up and one of them just paid for, the list still holds 4, which is below 5, so
  // one new icon may join. When UnlockItem drops the paid one, the count is back at four.
  const int mostIcons = paid ? kMostIconsAfterPayment : kMostIconsAtLoad;
  if (std::ssize(activeIconList_) >= mostIcons) return false;

  Node* icon = GetIcon(item);
  if (!icon || std::ranges::find(activeIconList_, Ref<Node>(icon)) != activeIconList_.end()) return false;

  // At payment time the paid item is not yet marked unlocked, so the overload that takes it has to
  // count it as met.
  const bool dependenciesMet = paid ? IsDependenciesUnlocked(item, *paid) : IsDependenciesUnlocked(item);
  if (!dependenciesMet) return false;

  const std::string& previous = GetPriviousID(item);
  // A predecessor is done when it is no longer in remainingItems_; an id that no remaining item
  // has therefore counts as done. The paid item is still in that list, which is why the next line
  // accepts it by id.
  const bool predecessorDone = previous.empty() || !IsRemainingId(previous);
  return predecessorDone || (paid && previous == GetId(*paid));
}

void DesignController::UpdateVisibleIcon(DesignItemView* paid) {
  // The loop walks a copy, so code run by showing an icon may change remainingItems_ without
  // upsetting the iteration. MayShowIcon is asked afresh for each item because every icon added
  // uses up one place.
  for (const Ref<DesignItemView>& item : std::vector(remainingItems_)) {
    if (!item || !MayShowIcon(*item, paid)) continue;
    Node* icon = GetIcon(*item);
    icon->SetActive(true);
    activeIconList_.push_back(icon);
  }
}

// Selecting and paying for an item

void DesignController::Select(DesignItemView& item) {
  selectedItem_ = &item;
  // Previews overwrite the item's variantIndex, so the look to return to is saved now;
  // ExitItemVariant puts it back.
  selectedItemVariantIndex_ = item.primaryData->variantIndex;
}

void DesignController::OnDesignItemTouched(DesignItemView& item) {
  if (!IsTouchEnabled) return;
  Select(item);
  // A locked item is selected but opens no picker from here; its way in is the lock icon and the
  // price panel.
  if (!IsUnlocked(item)) return;
  AudioManager::Play_SFX(AudioClipId::ItemSelect);
  RaiseTransition(UITransitionEventId::ShowVariant);
}

void DesignController::OnDesignIconTouched(DesignItemView& item) {
  if (!IsTouchEnabled) return;
  Select(item);
  AudioManager::Play_SFX(AudioClipId::ItemSelect);

  const DesignItemData& data = *item.primaryData;
  if (selectedItemInfoView) {
    const Node* icon = GetIcon(item);
    selectedItemInfoView->Setup(data.displayName, data.costToUnlock.value,
                                CurrencyDataTable::Instance().GetCurrencySprite(data.costToUnlock.type),
                                icon ? icon->Position() : item.node().Position());
  }
  RaiseTransition(UITransitionEventId::ItemInfoOpen);
  RaiseTransition(UITransitionEventId::HideEdit);
}

// More than a query: each call that finds too few flowers also raises UnlockItemFailedEvent.
// Holding exactly the price is enough.
bool DesignController::ItemUnlockCondition() {
  if (!selectedItem_) return false;
  if (PlayerData::current.flowerCount >= selectedItem_->primaryData->costToUnlock.value) return true;
  if (UnlockItemFailedEvent) UnlockItemFailedEvent(*selectedItem_);
  return false;
}

void DesignController::ItemUnlockConfirmed() {
  if (!selectedItem_) return;
  DesignItemView& item = *selectedItem_;
  const int price = item.primaryData->costToUnlock.value;
  PlayerData& player = PlayerData::current;
  // The balance is tested again at the moment of paying, and an item that is already unlocked is
  // not charged.
  if (player.flowerCount < price || IsUnlocked(item)) return;

  player.AddFlower(-price);
  GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, player.flowerCount);
  // The item is passed along because it is still locked and still in remainingItems_ here; without
  // it, the items that wait for it would not get their icons yet.
  UpdateVisibleIcon(&item);
}

void DesignController::UnlockItem(DesignItemView& item) {
  item.SetVisualActive(true);
  std::erase(remainingItems_, Ref<DesignItemView>(&item));
  unlockedItems_.push_back(&item);
  // The icon leaves activeIconList_ as well as the screen, which frees its place under the limit
  // in MayShowIcon.
  if (Node* icon = GetIcon(item)) {
    icon->SetActive(false);
    std::erase(activeIconList_, Ref<Node>(icon));
  }
  item.primaryData->Unlock();
}

// The lock icons

void DesignController::SetActiveIconsVisible(bool active, bool fadeAnim) {
  // Hidden icons stay in activeIconList_, so they keep their places under the limit and can be
  // brought back by the next call.
  for (const Ref<Node>& icon : activeIconList_) {
    if (!icon) continue;
    auto* picture = icon->Get<SpriteRenderer>();
    if (!fadeAnim) {
      icon->SetActive(active);
      continue;
    }

    if (active) icon->SetActive(true);
    // Tweens left from an earlier call are stopped first; otherwise a quick hide and show would
    // have two of them pulling the same scale or colour in opposite directions.
    KillTweens(*icon);
    if (picture) {
      KillTweens(*picture);
      picture->color = {1, 1, 1, active ? 0.0f : 1.0f};
      TweenFade(*picture, active ? 1.0f : 0.0f, kIconFadeDuration).Ease(Ease::InSine);
    }
    if (active) {
      TweenScale(*icon, iconScale_, kIconGrowDuration).Ease(Ease::OutBack);
    } else {
      // The shrink takes 0.15 and the fade 0.25, so the icon has reached scale 0 before its alpha
      // does.
      TweenScale(*icon, 0, kIconShrinkDuration).Ease(Ease::InSine);
    }
  }
}

}  // namespace tavik
