/*
 * Builds popups from a table of templates and keeps the open ones on a stack, the last entry being
 * on top. One blocker sits under the top popup and carries its action for taps outside and the
 * back key. Closing takes the entry off the stack first and lets the popup animate; the popup
 * reports back through OnPopupTerminate, which places the blocker again. Code that calls Show,
 * Close or a signal must expect the stack to change during the call.
 */
#include "core/popups/popup_system.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/core_signals.h"
#include "core/popups/background_effects.h"
#include "core/popups/blocking_image.h"
#include "core/utility/execute_utility.h"
#include "engine/input/input.h"

namespace tavik {

void PopupSystem::OnCreate() {
  SingletonComponent::OnCreate();
  if (IsDuplicate()) return;

  if (backBlocker->node().Parent() != rootTransform.Get()) backBlocker->node().SetParent(rootTransform.Get());
  PlaceBlocker();
  // If a type is listed twice, the first entry is the one kept.
  for (const auto& [type, build] : popupList) popupTable.emplace(type, build);
}

Ref<PopupBase> PopupSystem::Open(const PopupOpenBuilder& openBuilder) {
  return ShowPopup(openBuilder.type, openBuilder.currentPopupBehaviour, openBuilder.backBlockerEvent,
                   openBuilder.backgroundEffectEnabled, openBuilder.delayTime);
}

Ref<PopupBase> PopupSystem::ShowPopup(PopupType popupType, CurrentPopupBehaviour behaviour,
                                      bool exitByBackBlocker, bool enableBackgroundEffect, float delayTime) {
  Action onBack;
  // Without an action the blocker still stops taps, but they close nothing.
  if (exitByBackBlocker) onBack = [this] { ClosePopup(); };
  Ref<PopupBase> popup = ShowPopup(popupType, behaviour, onBack, enableBackgroundEffect, delayTime);
  // A type that has no popup shows nothing, so it asks for no banner that its close would take away.
  if (popup) CoreSignals::showBannerRectangle.Emit();
  return popup;
}

Ref<PopupBase> PopupSystem::ShowPopup(PopupType popupType, CurrentPopupBehaviour behaviour,
                                      Action backBlockerPressedEvent, bool enableBackgroundEffect,
                                      float delayTime) {
  if (!popupTable.contains(popupType)) return nullptr;

  Node& made = Instantiate(popupTable.at(popupType), rootTransform.Get());
  made.name = PopupTypeName(popupType);
  Ref<PopupBase> popup = made.Get<PopupBase>();
  if (!popup) {
    made.Destroy();
    return nullptr;
  }

  popup->type = popupType;
  // During the delay the popup is inactive but already on the stack, so the blocker catches taps
  // before it appears.
  if (delayTime > 0) made.SetActive(false);
  ShowPopupEvent.Emit(*popup);
  // Must run before the push, since it acts on the top entry.
  HandleCurrentPopup(behaviour);
  popupInfoStack.push_back({popupType, popup, enableBackgroundEffect, std::move(backBlockerPressedEvent)});
  PlaceBlocker();

  if (delayTime > 0) {
    ExecuteUtility::ExecuteAfterSeconds(this, delayTime, popup->Guard([this, popup] { Reveal(*popup); }));
  } else {
    Reveal(*popup);
  }
  return popup;
}

void PopupSystem::ClosePopup() {
  if (!IsShowingPopup()) return;

  const Ref<PopupBase> popup = popupInfoStack.back().instance;
  if (popup && !popup->CanClose()) return;

  // Popped before any signal or Close, so listeners see the stack without it and the blocker is
  // placed for the new top.
  popupInfoStack.pop_back();
  if (popup) {
    ClosePopupEvent.Emit(*popup);
    ClosePopup(*popup, true);
    PlaySFXOnCloseEvent.Emit(popup->type);
  } else {
    // A popup that is already gone cannot report its end, so the blocker is placed here.
    PlaceBlocker();
  }

  if (IsShowingPopup()) {
    ResumeTop();
  } else {
    ClearPopupEvent.Emit();
    StartRoutine(UndimAtEndOfFrame());
  }
}

// A popup that a listener or the caller opens in the same frame keeps the scene dimmed: fading the effect
// out and in again would show the scene bare for a frame or two between the two popups.
Routine PopupSystem::UndimAtEndOfFrame() {
  co_await EndOfFrame();
  if (!TopIsShown()) bgEffect->SetActive(false);
}

bool PopupSystem::TopIsShown() const {
  if (!IsShowingPopup()) return false;
  const PopupInfo& top = popupInfoStack.back();
  return top.instance && !top.hidden && top.instance->node().IsActive();
}

void PopupSystem::ClosePopup(PopupBase& popup, bool forceDestroying) {
  popup.Close(forceDestroying);
  CoreSignals::hideBannerRectangle.Emit();
}

void PopupSystem::Withdraw(PopupBase& popup) {
  const PopupInfo* info = Find(popup);
  if (!info) return;

  // On top, it goes through the normal close with its signals, and the gate is opened first so
  // that the default CanClose does not refuse. Further down, the entry is simply erased, because
  // the top popup stays the same.
  if (info == &popupInfoStack.back()) {
    popup.canClose = true;
    popup.CloseInternal();
  } else {
    popupInfoStack.erase(popupInfoStack.begin() + (info - popupInfoStack.data()));
    popup.Close(true);
  }
}

void PopupSystem::CloseAllPopups() {
  EmptyStack();
  bgEffect->SetActive(false);
}

void PopupSystem::CloseAllPopupsImmediately() {
  EmptyStack();
  bgEffect->SetActiveImmediately(false);
}

void PopupSystem::OnPopupTerminate() {
  PlaceBlocker();
}

void PopupSystem::ForceBackgroundEffectActive(bool flag) {
  bgEffect->SetActive(flag);
}

void PopupSystem::HandleCurrentPopup(CurrentPopupBehaviour behaviour) {
  if (!IsShowingPopup()) return;
  const Ref<PopupBase> popup = popupInfoStack.back().instance;
  if (!popup) return;

  if (behaviour == CurrentPopupBehaviour::HideTemporary) {
    // Keeps the entry for ResumeTop, and stops a delayed Reveal from showing the popup while it is
    // hidden.
    popupInfoStack.back().hidden = true;
    popup->Close(false);
  } else if (behaviour == CurrentPopupBehaviour::Close) {
    // Unlike ClosePopup, a replacement ignores CanClose and raises no close signals.
    popupInfoStack.pop_back();
    popup->Close(true);
  }
}

void PopupSystem::SetBackBlockerPressedEventOfCurrentPopup(Action backBlockerPressedEvent) {
  if (!IsShowingPopup()) return;
  // Stored in the entry as well, because PlaceBlocker and ResumeTop take the action from there.
  popupInfoStack.back().backBlockerPressedEvent = backBlockerPressedEvent;
  backBlocker->PointerDownAction = std::move(backBlockerPressedEvent);
}

void PopupSystem::Update() {
  if (!IsShowingPopup() || !Input::KeyDown(Key::Back)) return;
  Input::ConsumeKey(Key::Back);  // one press closes one popup, and asks nothing else in the same frame
  backBlocker->Press();
}

void PopupSystem::Reveal(PopupBase& popup) {
  const PopupInfo* info = Find(popup);
  // After a delay the popup may have left the stack or been hidden; a hidden one is shown by
  // ResumeTop instead.
  if (!info || info->hidden) return;

  // Copied because Show may open or close popups, which would leave info pointing at a stale
  // entry.
  const bool enableBackgroundEffect = info->enableBackgroundEffect;
  popup.node().SetActive(true);
  popup.Show();
  bgEffect->SetActive(enableBackgroundEffect);
  PlaySFXOnShowEvent.Emit(popup.type);
}

void PopupSystem::ResumeTop() {
  const PopupInfo top = popupInfoStack.back();
  popupInfoStack.back().hidden = false;
  backBlocker->PointerDownAction = top.backBlockerPressedEvent;
  bgEffect->SetActive(top.enableBackgroundEffect);

  // The hidden flag is tested too, since a popup that is still shrinking away has an active node.
  // One that stayed visible underneath is not shown again.
  if (top.instance && (top.hidden || !top.instance->node().IsActive())) {
    top.instance->node().SetActive(true);
    top.instance->Show();
  }
}

void PopupSystem::EmptyStack() {
  // The stack is emptied before the closes run, so callbacks find nothing open. Popups close from
  // the top down, whatever CanClose says.
  const std::vector<PopupInfo> open = std::exchange(popupInfoStack, {});
  for (auto info = open.rbegin(); info != open.rend(); ++info) {
    if (info->instance) ClosePopup(*info->instance, true);
  }
  PlaceBlocker();
}

// Directly under the top popup, or hidden when there is none.
void PopupSystem::PlaceBlocker() {
  Node& blocker = backBlocker->node();
  blocker.SetActive(IsShowingPopup());
  backBlocker->PointerDownAction = IsShowingPopup() ? popupInfoStack.back().backBlockerPressedEvent : nullptr;

  if (IsShowingPopup() && popupInfoStack.back().instance) {
    // Going last first keeps the popup's index from shifting during the move. From blocker, A, B
    // with B on top, this gives A, B, blocker; B is then at 1, and moving there yields A, blocker,
    // B. Using B's old index 2 would put the blocker above it.
    blocker.SetAsLastSibling();
    blocker.SetSiblingIndex(popupInfoStack.back().instance->node().SiblingIndex());
  }
}

// The pointer is into the vector, so it holds only until the stack next changes.
PopupSystem::PopupInfo* PopupSystem::Find(const PopupBase& popup) {
  const auto isIt = [&](const PopupInfo& info) { return info.instance.Get() == &popup; };
  const auto found = std::ranges::find_if(popupInfoStack, isIt);
  return found == popupInfoStack.end() ? nullptr : &*found;
}

}  // namespace tavik
