#pragma once

#include "core/popups/popup_animation.h"
#include "engine/ui/text_field.h"

namespace tavik {

/// The settings: music, sound and vibration, and a field for a developer's code.
class PopupSetting : public AnimatedPopup {
 public:
  Ref<Node> musicOn, musicOff;
  Ref<Node> soundOn, soundOff;
  Ref<Node> vibrationOn, vibrationOff;
  Ref<TextField> inputField;

  void OnEnable() override;
  void Show() override { PopIn(); }

  void OnMusicChange();
  void OnSourceChange();
  void OnVibrationChange();
  void ApplyInputCode();

  void MusicUpdate();
  void SourceUpdate();
  void VibrateUpdate();
};

}  // namespace tavik
