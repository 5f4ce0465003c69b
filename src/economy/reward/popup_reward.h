#pragma once

#include <vector>

#include "core/popups/popup_base.h"
#include "economy/reward/reward_item_controller.h"
#include "economy/reward/reward_item_table.h"

namespace tavik {

/// Shows what the player has just been given. The caller grants first, then opens it, adds one tile for each
/// good and aligns them. A tap anywhere collects: the tiles fly to the counters of the currency bar, or
/// shrink, and the popup closes at once; the tiles outlive it.
class PopupReward : public PopupBase {
 public:
  static constexpr float kFadeInTime = 0.5f;
  static constexpr float kAlignScaleTime = 0.5f;
  static constexpr float kShrinkTime = 0.35f;
  static constexpr float kToolSpacing = 0.15f;
  /// Canvas units in one world unit of the popup camera, in which callers give the tile spacing.
  static constexpr float kUnitsPerWorldUnit = 128;

  Ref<Image> darkBgImage;
  RewardItemTable* rewardItemTable = nullptr;
  std::vector<Ref<RewardItemController>> currencyRewards;
  std::vector<Ref<RewardItemController>> playRewards;
  bool canCollect = true;
  bool playCollectAnimation = true;

  void Show() override;
  void Close(bool forceDestroying) override;

  RewardItemController* Add(RewardType type, int count);
  /// `titleX` apart in a row and `titleY` between the rows, in world units.
  void Align(float titleX, float titleY);
  /// Bound to a tap on the popup, and to the back key.
  void PlayCollectItems();

  /// Where a collected tile of the kind goes, in canvas units from the middle of the screen.
  static Vec3 TargetOf(RewardType type);

 private:
  static Routine CollectRoutine(std::vector<Ref<RewardItemController>> upper,
                                std::vector<Ref<RewardItemController>> lower);
  void ShrinkAll();
};

}  // namespace tavik
