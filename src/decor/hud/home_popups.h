#pragma once

#include "core/popups/popup_system.h"

namespace tavik {

/// Opens a popup of the home through the builder, with its plain open. A popup that the game does not
/// have yet opens nothing, and says so in the log.
Ref<PopupBase> OpenHomePopup(PopupType type, CurrentPopupBehaviour behaviour = CurrentPopupBehaviour::Close);

}  // namespace tavik
