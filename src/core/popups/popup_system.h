#pragma once

#include <map>
#include <vector>

#include "core/popups/popup_open_builder.h"
#include "core/utility/singleton.h"
#include "engine/scene/world.h"

namespace tavik {

class BlockingImage;
class Camera;
class PopupBackgroundEffect;

/// Opens and closes every popup. It and its stack survive scene loads.
class PopupSystem : public SingletonComponent<PopupSystem> {
 public:
  struct PopupTypeTemplatePair {
    PopupType type;
    Template build;
  };

  struct PopupInfo {
    PopupType type;
    Ref<PopupBase> instance;
    bool enableBackgroundEffect = true;
    Action backBlockerPressedEvent;
    bool hidden = false;  ///< Under another popup by `HideTemporary`; its close may still be playing.
  };

  Ref<Camera> popupCamera;
  Ref<PopupBackgroundEffect> bgEffect;
  Ref<BlockingImage> backBlocker;
  Ref<Node> rootTransform;
  Ref<Node> addOnTransform;
  std::vector<PopupTypeTemplatePair> popupList;

  /// The open popups, top last.
  std::vector<PopupInfo> popupInfoStack;
  std::map<PopupType, Template> popupTable;

  Signal<PopupBase&> ShowPopupEvent;
  Signal<PopupBase&> ClosePopupEvent;
  Signal<> ClearPopupEvent;
  Signal<PopupType> PlaySFXOnShowEvent;
  Signal<PopupType> PlaySFXOnCloseEvent;

  void OnCreate() override;

  static PopupOpenBuilder GetOpenBuilder() { return PopupOpenBuilder(Instance()); }
  Ref<PopupBase> Open(const PopupOpenBuilder& openBuilder);

  /// The older forms. The first asks for the rectangle banner and the second does not.
  Ref<PopupBase> ShowPopup(PopupType popupType,
                           CurrentPopupBehaviour behaviour = CurrentPopupBehaviour::Close,
                           bool exitByBackBlocker = true, bool enableBackgroundEffect = true,
                           float delayTime = 0);
  Ref<PopupBase> ShowPopup(PopupType popupType, CurrentPopupBehaviour behaviour,
                           Action backBlockerPressedEvent, bool enableBackgroundEffect = true,
                           float delayTime = 0);

  /// Closes the top popup, if it can close.
  void ClosePopup();

  /// Starts a popup's close, and leaves the stack alone.
  void ClosePopup(PopupBase& popup, bool forceDestroying);

  /// Takes a popup off the stack wherever it lies, and closes it.
  void Withdraw(PopupBase& popup);

  void CloseAllPopups();
  void CloseAllPopupsImmediately();
  void OnPopupTerminate();

  bool IsShowingPopup() const { return !popupInfoStack.empty(); }
  void ForceBackgroundEffectActive(bool flag);
  void HandleCurrentPopup(CurrentPopupBehaviour behaviour);
  void SetBackBlockerPressedEventOfCurrentPopup(Action backBlockerPressedEvent);

  /// The back key does what a tap outside the top popup does.
  void Update() override;

 private:
  void Reveal(PopupBase& popup);
  void ResumeTop();
  Routine UndimAtEndOfFrame();
  bool TopIsShown() const;
  void EmptyStack();
  void PlaceBlocker();
  PopupInfo* Find(const PopupBase& popup);
};

}  // namespace tavik
