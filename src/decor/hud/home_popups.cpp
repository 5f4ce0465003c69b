/*
 * Opens a home popup by type and returns it, or logs a warning and returns an empty Ref.
 */
#include "decor/hud/home_popups.h"

#include <spdlog/spdlog.h>

namespace tavik {

Ref<PopupBase> OpenHomePopup(PopupType type, CurrentPopupBehaviour behaviour) {
  Ref<PopupBase> popup =
      PopupSystem::GetOpenBuilder().SetType(type).SetCurrentPopupBehaviour(behaviour).Open();
  if (!popup) spdlog::warn("{} is not built yet", PopupTypeName(type));
  return popup;
}

}  // namespace tavik
