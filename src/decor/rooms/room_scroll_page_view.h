#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap_view.h"
#include "engine/ui/text.h"

namespace tavik {

/// One page of the room pager: the room's picture and, once it is unlocked, how far it is done.
class RoomPageElement : public Component {
 public:
  Ref<Text> unlockCountText;
  Ref<Button> button;
  Ref<Image> roomImage;
  Ref<Image> boderImage;
  Ref<Node> lockImg;

  int index = 0;
  std::function<void(int)> PressAction;

  void SetIndex(int idx) { index = idx; }
  void SetRoomSprite(const Sprite* sprite);
  void SetUnLocked(int unlockedCount, int totalCount);
  void SetLocked();
  /// The scene binds it to the page's button.
  void OnPress();
};

/// The room pager: a page for every room, the chosen one's name and description, and the way in.
class RoomScrollPageView : public Component {
 public:
  static constexpr float kLightSpeed = 4;
  static constexpr float kGiftDelay = 0.75f;
  static constexpr const char* kGiftKey = "reward_new_room";

  Ref<Text> roomNameText;
  Ref<Text> descriptionText;
  Ref<Button> enterButton;
  Ref<Button> exitButton;
  Ref<ScrollSnapView> scroll;
  std::vector<Ref<ParticleSystem>> particleSystems;
  Ref<Image> lightImage;
  /// Makes one page; its first child carries the `RoomPageElement`.
  std::function<Node&(Node& parent)> sampleRoomPage;
  Ref<Node> pagesParent;

  float maxScale = 1;
  float minScale = 0.85f;
  float distanceToMinScale = 100;

  int selectedRoomId = 0;

  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

  RoomPageElement* GetRoomPageElement(int idx, bool autoAnimate);
  void OnRoomPressed(int idx);
  void OnSelectionPageChanged(int page);
  void Exit();
  void EnterRoom();

  /// After the home has come up in room `roomId`: its gift, the first time.
  static void OfferNewRoomGift(int roomId);

 private:
  std::vector<Ref<RoomPageElement>> roomPages_;
  bool enabledWithAwake_ = true;
  float targetAlpha_ = 0;
  float currentAlpha_ = 0;
};

}  // namespace tavik
