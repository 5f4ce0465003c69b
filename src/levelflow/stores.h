#pragma once

#include "core/popups/popup_open_builder.h"

namespace tavik {

/// Opens a store over the popup on top, which shows again when the store closes. A store that the game
/// lacks is logged, and the caller's popup stays as it is.
Ref<PopupBase> OpenStoreOver(PopupType store);

inline Ref<PopupBase> OpenCoinStore() {
  return OpenStoreOver(PopupType::PopupCoinStore);
}
inline Ref<PopupBase> OpenLivesStore() {
  return OpenStoreOver(PopupType::PopupStaminaStore);
}

}  // namespace tavik
