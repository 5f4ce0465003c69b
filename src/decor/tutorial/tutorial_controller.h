#pragma once

#include "engine/ui/button.h"

namespace tavik {

class IconTouchHandler;
class PopupBase;
class RoomScrollPageView;
class SelectedItemInfoUIView;
class TutorialView;

/// The home's two scripted tutorials, built as tasks of the tutorial queue: the first room's first visit, and
/// the way to the next room after a room is complete.
class TutorialController : public Component {
 public:
  static constexpr const char* kHintColour = "93D400";

  Ref<TutorialView> view;
  Ref<SelectedItemInfoUIView> selectItemInfo;
  Ref<Button> variantButton;
  Ref<Button> applyButton;
  Ref<Node> coinIconImage;  // the flower counter
  Ref<Button> playButton;
  Ref<Button> enterRoomPageButton;
  Ref<RoomScrollPageView> roomScrollPageView;

  int dialogFinishCount = 0;

  /// The four steps from the lock icon of the first item to its apply button.
  void ScheduleFirstTime_EnterLivingRoom(IconTouchHandler* targetIconTouchHandler);
  /// Counts the story's runs; the second one's end brings the flower counter and the play button.
  void OnDialogFinish();
  /// The three steps from the room list to the next room.
  void ScheduleFirstTime_CompleteLivingRoom();
  void SkipTutorial();
  /// A hook for a tutorial on a popup's head-start boosters; the home has none, so it does nothing.
  void ScheduleHeadStartBooster(PopupBase* popup);

  /// Its steps point into this scene, so they go with it.
  void OnDestroy() override;

 private:
  void ScheduleFlowersAndPlay();
};

}  // namespace tavik
