/*
 * CloseInternal asks the system to close the top popup; TerminateInternal comes at the end of that
 * close and lets the system place its blocker again.
 */
#include "core/popups/popup_base.h"

#include "core/core_signals.h"
#include "core/popups/popup_system.h"

namespace tavik {

void PopupBase::OnCreate() {
  cachedTransform = node();
  canvasGroup = node().Get<CanvasGroup>();
}

void PopupBase::TerminateInternal(bool forceDestroying) {
  if (forceDestroying) {
    node().Destroy();
  } else {
    node().SetActive(false);
  }
  PopupSystem::Instance().OnPopupTerminate();
}

void PopupBase::CloseInternal() {
  PopupSystem::Instance().ClosePopup();
  CoreSignals::hideBannerRectangle.Emit();
}

}  // namespace tavik
