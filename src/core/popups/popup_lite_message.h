#pragma once

#include <string>

#include "core/popups/popup_animation.h"
#include "core/popups/popup_open_builder.h"
#include "engine/ui/text.h"

namespace tavik {

/// The toast: a short message that fades away by itself.
class PopupLiteMessage : public AnimatedPopup {
 public:
  Ref<Text> messageText;
  float showDuration = 2;
  float fadeOutDuration = 0.5f;

  void Show() override;
  void Close(bool forceDestroying) override { ShrinkAway(forceDestroying); }

  /// Shows the message and starts its time afresh.
  void SetText(const std::string& messageString);

  /// Stops the fades. It closes nothing.
  void ForceClose();

 private:
  void RestartFades();

  Tween fadeInTween;
  Tween fadeOutTween;
  Ref<Node> parentObject;
};

/// Opens a toast with this message.
void ShowToast(const std::string& message,
               CurrentPopupBehaviour behaviour = CurrentPopupBehaviour::KeepShowing);

}  // namespace tavik
