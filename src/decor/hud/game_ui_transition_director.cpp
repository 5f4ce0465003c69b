/*
 * Turns the home's transition events into Show and Hide calls on its views. OnCreate subscribes
 * one handler to each event it serves, and the handlers come in pairs, an opening one that clears
 * the HUD or icons and a closing one that restores them. No mode is stored: IsEditing and
 * IsPicking ask the views themselves whether they are active. Views that are not assigned are
 * skipped.
 */
#include "decor/hud/game_ui_transition_director.h"

#include "decor/hud/direct_ui_view.h"
#include "decor/hud/ui_transition_event_id.h"
#include "decor/views/edit_room_ui_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"

namespace tavik {

void GameUITransitionDirector::OnCreate() {
  // The picker must start inactive, since IsPicking takes an active picker for an open one.
  if (variantSelectView) variantSelectView->node().SetActive(false);
  if (selectedItemInfoView) selectedItemInfoView->node().SetActive(false);

  using enum UITransitionEventId;
  using Self = GameUITransitionDirector;
  auto& bus = TransitionEvents();
  bus.RegisterEvent(ItemInfoOpen, this, &Self::OnItemInfoOpen);
  bus.RegisterEvent(ItemInfoClose, this, &Self::OnItemInfoClose);
  bus.RegisterEvent(ItemInfoUnlockConfirmed, this, &Self::OnItemInfoUnlockConfirmed);
  bus.RegisterEvent(ShowVariant, this, &Self::OnShowVariant);
  bus.RegisterEvent(ApplyOrExitVariant, this, &Self::OnApplyOrExitVariant);
  bus.RegisterEvent(ShowEdit, this, &Self::OnShowEdit);
  bus.RegisterEvent(HideEdit, this, &Self::OnHideEdit);
  bus.RegisterEvent(ShowRoomView, this, &Self::OnShowRoomView);
  bus.RegisterEvent(HideRoomView, this, &Self::OnHideRoomView);
  bus.RegisterEvent(ShowDialog, this, &Self::OnShowDialog);
  bus.RegisterEvent(HideDialog, this, &Self::OnHideDialog);
}

void GameUITransitionDirector::Icons(bool visible) {
  if (SetActiveIconsVisible) SetActiveIconsVisible(visible);
}

bool GameUITransitionDirector::IsEditing() const {
  return editRoomView && editRoomView->IsActiveAndEnabled();
}

bool GameUITransitionDirector::IsPicking() const {
  return variantSelectView && variantSelectView->IsActiveAndEnabled();
}

// Showing has three outcomes: the whole HUD without a picker, the wallet alone with the picker
// over the room, and nothing with the picker over the edit overlay, which had already hidden the
// wallet.
void GameUITransitionDirector::ForceCloseAllView(bool flag) {
  if (directView) {
    if (!flag) {
      directView->Hide(true);
    } else if (!IsPicking()) {
      directView->Show();
    } else if (!IsEditing()) {
      directView->ShowCurrencyPanel();  // beside the picker, as it opened
    }
  }
  // The bubble closes for either flag, if it is open.
  if (selectedItemInfoView && selectedItemInfoView->node().IsActive()) selectedItemInfoView->Hide(true);
}

void GameUITransitionDirector::OnItemInfoOpen() {
  // The wallet stays in view beside the item's bubble.
  if (directView) directView->Hide(false);
  if (selectedItemInfoView) selectedItemInfoView->Show();
}

void GameUITransitionDirector::OnItemInfoClose() {
  if (directView) directView->Show();
  if (selectedItemInfoView) selectedItemInfoView->Hide(true);
}

// Only the bubble goes. The HUD, hidden but for the wallet since the bubble opened, waits for a
// later event to bring it back.
void GameUITransitionDirector::OnItemInfoUnlockConfirmed() {
  if (selectedItemInfoView) selectedItemInfoView->Hide(false);
}

void GameUITransitionDirector::OnShowVariant() {
  // In edit mode the lock icons are already hidden by OnShowEdit, so the overlay's own buttons are
  // the ones to clear.
  if (IsEditing()) {
    editRoomView->HideAllIconButtons();
  } else {
    Icons(false);
  }
  // False leaves the wallet as it is: in view over the room, still hidden over the edit overlay.
  if (directView) directView->Hide(false);
  if (variantSelectView) variantSelectView->Show();
}

// Mirrors OnShowVariant and must take the same branch. Over the edit overlay the HUD and lock
// icons stay away until OnHideEdit restores them.
void GameUITransitionDirector::OnApplyOrExitVariant() {
  if (IsEditing()) {
    editRoomView->ShowAllIconButtons();
  } else {
    Icons(true);
    if (directView) directView->Show();
  }
  if (variantSelectView) variantSelectView->Hide(true);
}

void GameUITransitionDirector::OnShowEdit() {
  // The wallet goes too, unlike for the bubble or the picker.
  if (directView) directView->Hide(true);
  if (editRoomView) editRoomView->Show();
  Icons(false);
}

void GameUITransitionDirector::OnHideEdit() {
  if (directView) directView->Show();
  if (editRoomView) editRoomView->Hide();
  Icons(true);
}

void GameUITransitionDirector::OnShowRoomView() {
  if (roomPageView) roomPageView->SetActive(true);
  if (directView) directView->Hide(true);
  Icons(false);
}

void GameUITransitionDirector::OnHideRoomView() {
  if (roomPageView) roomPageView->SetActive(false);
  if (directView) directView->Show();
  Icons(true);
}

// Story lines clear the whole HUD and the lock icons; OnHideDialog brings both back.
void GameUITransitionDirector::OnShowDialog() {
  if (directView) directView->Hide(true);
  Icons(false);
}

void GameUITransitionDirector::OnHideDialog() {
  if (directView) directView->Show();
  Icons(true);
}

}  // namespace tavik
