#pragma once

#include <string>

#include "core/popups/popup_animation.h"
#include "engine/ui/text.h"

namespace tavik {

/// The level-lost popup: it names the target that was missed, and offers a replay or the way home.
class LevelFail_forceQuit : public AnimatedPopup {
 public:
  Ref<Text> targetComboText;

  void Show() override;
  void SetText(const std::string& text);

  // The buttons.
  void Replay();
  void Quit();
};

}  // namespace tavik
