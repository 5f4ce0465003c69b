/*
 * Opens a store with the caller's popup hidden for the time being, and returns the popup that was
 * opened; when there is none, it logs the failure and returns null.
 */
#include "levelflow/stores.h"

#include <spdlog/spdlog.h>

#include "core/core_signals.h"
#include "core/popups/popup_system.h"

namespace tavik {

Ref<PopupBase> OpenStoreOver(PopupType store) {
  Ref<PopupBase> popup = PopupSystem::GetOpenBuilder()
                             .SetType(store)
                             .SetCurrentPopupBehaviour(CurrentPopupBehaviour::HideTemporary)
                             .Open();
  if (!popup) {
    spdlog::error("The game has no {} to open", PopupTypeName(store));
    CoreSignals::hideBannerRectangle.Emit();  // The plain opening asked for it all the same.
  }
  return popup;
}

}  // namespace tavik
