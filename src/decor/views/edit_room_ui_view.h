/*
 * Declares the view that puts a button over each design item and reports taps through two
 * callbacks, leaving the response to its owner.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavik {

class DesignItemView;

/// One button over every item, through which owned items are re-styled and items on offer bought.
class EditRoomUIView : public Component {
 public:
  static constexpr float kSlideDuration = 0.25f;
  static constexpr float kButtonsInDuration = 0.2f;
  static constexpr float kButtonsOutDuration = 0.16f;
  static constexpr float kSmallButtonScale = 0.2f;
  static constexpr float kExitHiddenShare = -1.2f;
  static constexpr Vec3 kOutOfSight{999, 999, 999};

  const Sprite* unlockedAllSprite = nullptr;
  const Sprite* unlockedSprite = nullptr;
  Template iconButtonTemplate;
  Ref<Node> iconButtonPackTransform;
  Ref<Button> exitButton;

  // Called for a tap on an unlocked item; IconLockEvent takes the taps on locked ones. Either may
  // stay empty, and the tap then has no further effect.
  std::function<void(DesignItemView&)> IconClickEvent;
  std::function<void(DesignItemView&)> IconLockEvent;

  void Initialize(const std::vector<DesignItemView*>& items);
  void Show();
  void Hide();
  void ShowAllIconButtons();
  void HideAllIconButtons();
  void SetActiveAllIconButtons(bool flag);
  void OnItemClicked(int index);

  bool CanPressOut() const { return canPressOut_; }
  const std::vector<Ref<Button>>& IconButtons() const { return iconButtons_; }

 private:
  void ScaleButtons(float scale);

  // Runs parallel to iconButtons_: entry i of both belongs to the same item, and the click
  // handlers rely on it.
  std::vector<Ref<DesignItemView>> items_;
  std::vector<Ref<Button>> iconButtons_;
  Vec2 exitButtonShowPosition_{0};
  Vec2 exitButtonHidePosition_{0};
  bool canPressOut_ = true;
  // The tweens animate this one number, and ScaleButtons copies it to all the buttons.
  float iconButtonScale_ = 1;
};

}  // namespace tavik
