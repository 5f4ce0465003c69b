/*
 * Collects the options of one popup and hands them to the popup system. Opening does not change
 * the builder, so the same description can be opened again.
 */
#include "core/popups/popup_open_builder.h"

#include "core/core_signals.h"
#include "core/popups/popup_system.h"

namespace tavik {

// The default tap closes whichever popup is on top at the moment of the press.
PopupOpenBuilder::PopupOpenBuilder(PopupSystem& system)
    : backBlockerEvent(system.Guard([&system] { system.ClosePopup(); })), popupSystem(system) {}

PopupOpenBuilder& PopupOpenBuilder::SetType(PopupType value) {
  type = value;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetCurrentPopupBehaviour(CurrentPopupBehaviour value) {
  currentPopupBehaviour = value;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetDelayTime(float seconds) {
  delayTime = seconds;
  return *this;
}

PopupOpenBuilder& PopupOpenBuilder::SetBackgroundEffectEnabled(bool enabled) {
  backgroundEffectEnabled = enabled;
  return *this;
}

// An empty action makes the blocker swallow taps without closing anything.
PopupOpenBuilder& PopupOpenBuilder::SetBackBlockerEvent(Action action) {
  backBlockerEvent = std::move(action);
  return *this;
}

Ref<PopupBase> PopupOpenBuilder::Open() const {
  Ref<PopupBase> popup = OpenWithoutBanner();
  // A type that has no popup shows nothing, so it asks for no banner that its close would take away.
  if (popup) CoreSignals::showBannerRectangle.Emit();
  return popup;
}

// Shared by both forms of Open; the typed one calls it directly and so emits no banner signal.
Ref<PopupBase> PopupOpenBuilder::OpenWithoutBanner() const {
  return popupSystem->Open(*this);
}

}  // namespace tavik
