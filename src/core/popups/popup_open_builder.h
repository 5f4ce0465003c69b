#pragma once

#include "core/popups/popup_base.h"

namespace tavik {

class PopupSystem;

/// What happens to the popup on top when another one opens.
enum class CurrentPopupBehaviour { KeepShowing, HideTemporary, Close };

/// Describes a popup to open. By default it replaces the popup on top, darkens the scene, and closes on a tap
/// outside it.
class PopupOpenBuilder {
 public:
  explicit PopupOpenBuilder(PopupSystem& system);

  PopupOpenBuilder& SetType(PopupType value);
  PopupOpenBuilder& SetCurrentPopupBehaviour(CurrentPopupBehaviour value);
  PopupOpenBuilder& SetDelayTime(float seconds);
  PopupOpenBuilder& SetBackgroundEffectEnabled(bool enabled);
  PopupOpenBuilder& SetBackBlockerEvent(Action action);

  /// Also asks for the rectangle banner. Absent when the type has no template.
  Ref<PopupBase> Open() const;

  /// Without the banner. Absent too when the popup that opened is not a T.
  template <class T>
  Ref<T> Open() const {
    return dynamic_cast<T*>(OpenWithoutBanner().Get());
  }

 private:
  friend class PopupSystem;

  Ref<PopupBase> OpenWithoutBanner() const;

  PopupType type = PopupType::None;
  CurrentPopupBehaviour currentPopupBehaviour = CurrentPopupBehaviour::Close;
  bool backgroundEffectEnabled = true;
  Action backBlockerEvent;
  float delayTime = 0;
  Ref<PopupSystem> popupSystem;
};

}  // namespace tavik
