#pragma once

#include <functional>
#include <vector>

#include "decor/items/design_item_view.h"
#include "decor/rooms/room_data.h"
#include "engine/ui/text.h"

namespace tavik {

class CameraSetup;
class DesignController;
class DialogueController;
class PostDecorCompleteEffect;
class TutorialController;
class GameUITransitionDirector;
class PopupBase;
struct UnlockedRoomData;

/// The root of the home scene: it builds the current room from its bundle, brings the saved progress into
/// it, wires the room's play to the screens, and follows a room to its end and the next room.
class GameDecorController : public Component {
 public:
  static constexpr float kStartDialogsDelay = 1.5f;
  static constexpr float kUnlockDialogsDelay = 1;
  static constexpr float kEndDialogsDelay = 1.5f;
  static constexpr float kCelebrationHudDelay = 0.15f;
  static constexpr float kCelebrationStep = 0.25f;
  static constexpr int kFirstOfferLevel = 4;
  static constexpr int kRatingEvery = 10;

  static inline GameDecorController* instance = nullptr;

  Ref<CameraSetup> cameraSetup;
  Ref<DesignController> designController;
  Ref<GameUITransitionDirector> uiTransitionDirector;
  Ref<Node> roomParent;       // where the room object is made
  Ref<Text> roomFailureText;  // shown when the room cannot be built
  Ref<DialogueController> dialogueController;
  Ref<TutorialController> tutorialController;
  Ref<PostDecorCompleteEffect> postDecorCompleteEffect;

  RoomData* roomData = nullptr;
  /// The saved record of the room on screen; looked up afresh, since unlocking a room moves the records.
  UnlockedRoomData* CurrentRoomData() const;
  std::vector<DesignItemView*> items;
  Ref<IconTouchHandler> tutorialIconTouchHandler;

  /// How many unlocks pass without a random story line.
  int randomUnlockDialogsCount = 0;
  /// How many start-up offers were the coin store or the starter pack, over the whole run.
  static inline int popupStartCount = 0;

  /// Run before the background is taken for a blur: the lock icons hide at once.
  static inline Action PrepareBgTextureEvent;

  /// Hides the lock icons and takes the next frame of the room into the blur's source picture.
  static void PrepareBgTexture();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsRoomLoaded() const { return roomLoaded_; }

  void OnItemUnlocked(DesignItemView& item);
  void CheckCanUnlockNextRoom();
  void OnPopupShow(PopupBase& popup);
  void OnPopupClear();
  void ShowPopupMatch3Preparing();

  // The story and offers of the home.
  void HandleStartPopups();
  bool ShowStartDialogs();
  bool ShowEndDialogs();
  bool ShowUnlockItemDialogs(DesignItemView& item);
  bool ShowRandomUnlockDialogs();
  void PlayPostDecorCompleteEffect();

 private:
  bool BuildRoom();
  void FailRoom(const std::string& why);
  void WireRoom();
  void PlayMusic();
  void StartFirstVisit();
  void FinishCelebration();

  bool roomLoaded_ = false;
};

}  // namespace tavik
