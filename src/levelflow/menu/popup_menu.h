#pragma once

#include "core/popups/popup_animation.h"

namespace tavik {

/// The in-level menu: the music, sound and vibration switches, Replay and Quit level. A tap outside
/// closes it.
class PopupMenu : public AnimatedPopup {
 public:
  Ref<Node> musicOn, musicOff;
  Ref<Node> soundOn, soundOff;
  Ref<Node> vibrationOn, vibrationOff;

  void OnEnable() override;

  // The switches.
  void OnSourceChange();
  void OnMusicChange();
  void OnVibrationChange();
  void SourceUpdate();
  void MusicUpdate();
  void VibrateUpdate();

  // The buttons.
  void Replay();
  void QuitLevel();

 private:
  void CloseFromItsButton();
};

}  // namespace tavik
