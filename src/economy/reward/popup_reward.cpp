/*
 * Builds, lays out and collects the tiles of a reward popup. Add sorts tiles into a currency row
 * and a tool row, Align then places and grows them, and PlayCollectItems sends them off and closes
 * the popup. Tiles and the collecting routine belong to the popup system, so both go on after the
 * popup has closed.
 */
#include "economy/reward/popup_reward.h"

#include "core/popups/popup_system.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

// The counters of the currency bar, and the corner where tools go.
constexpr float kBarY = 596;
constexpr Vec3 kCoinTarget = {236, kBarY, 0};
constexpr Vec3 kFlowerTarget = {0, kBarY, 0};
constexpr Vec3 kLivesTarget = {-236, kBarY, 0};
constexpr Vec3 kToolTarget = {295, -535, 0};

// Tiles hang here and not under the popup, so that closing it leaves them in flight.
Node& TileParent() {
  PopupSystem& system = PopupSystem::Instance();
  return system.addOnTransform ? *system.addOnTransform : system.node();
}

}  // namespace

Vec3 PopupReward::TargetOf(RewardType type) {
  switch (type) {
    case RewardType::CurrencyCoin:
      return kCoinTarget;
    case RewardType::CurrencyFlower:
      return kFlowerTarget;
    case RewardType::CurrencyStamina:
    case RewardType::CurrencyStaminaInf:
      return kLivesTarget;
    default:
      return kToolTarget;
  }
}

void PopupReward::Show() {
  canClose = false;
  // The dark sheet covers the back blocker, so the back key must collect as a tap does.
  PopupSystem::Instance().SetBackBlockerPressedEventOfCurrentPopup(Guard([this] { PlayCollectItems(); }));
  // Without a sheet there is no fade whose end could allow closing, so it is allowed at once.
  if (!darkBgImage) {
    canClose = true;
    return;
  }
  // The sheet's own colour is kept as the goal before it is made transparent.
  const Color target = darkBgImage->color;
  darkBgImage->color = Color{0, 0, 0, 0};
  TweenColor(*darkBgImage, target, kFadeInTime).OnComplete(Guard([this] { canClose = true; }));
}

void PopupReward::Close(bool forceDestroying) {
  TerminateInternal(forceDestroying);
  PostAnimateHideEvent.Emit();
}

// Returns null, and leaves both rows as they were, when the table has no template for the kind. A
// template without a controller gets a plain one.
RewardItemController* PopupReward::Add(RewardType type, int count) {
  RewardItemTable& table = rewardItemTable ? *rewardItemTable : RewardItemTable::Instance();
  Node* made = table.Get(type, TileParent());
  if (!made) return nullptr;
  auto* tile = made->Get<RewardItemController>();
  if (!tile) tile = &made->Add<RewardItemController>();
  tile->SetCount(RewardCountText(type, count));
  tile->type = type;
  (IsCurrency(type) ? currencyRewards : playRewards).push_back(tile);
  return tile;
}

// Call it after the last Add, as the row sizes decide the centring. Three tiles have middle 1, so
// a titleX of 1.5 puts them at -192, 0 and 192 canvas units.
void PopupReward::Align(float titleX, float titleY) {
  const auto place = [&](const std::vector<Ref<RewardItemController>>& row, float y) {
    const float middle = (static_cast<float>(row.size()) - 1) * 0.5f;
    for (int i = 0; i < std::ssize(row); ++i) {
      if (!row[i]) continue;
      const float x = (static_cast<float>(i) - middle) * titleX;
      row[i]->node().SetLocalPosition({x * kUnitsPerWorldUnit, y * kUnitsPerWorldUnit, 0});
    }
  };
  place(currencyRewards, titleY * 0.5f);
  place(playRewards, -titleY * 0.5f);

  for (const auto* row : {&currencyRewards, &playRewards}) {
    for (const Ref<RewardItemController>& tile : *row) {
      if (!tile) continue;
      // Read before the tile is set to 0, so that it grows back to its template's size.
      const float scale = tile->node().LocalScale().x;
      tile->node().SetLocalScale(0);
      TweenScale(tile->node(), scale, kAlignScaleTime).Ease(Ease::OutCubic);
    }
  }
}

void PopupReward::PlayCollectItems() {
  if (!CanClose() || !canCollect) return;
  // Cleared before anything starts, so a second tap cannot collect the same tiles again.
  canCollect = false;
  if (playCollectAnimation) {
    // Runs on the popup system with its own copies of the rows, because the popup closes right
    // below while tools are still waiting their turn.
    PopupSystem::Instance().StartRoutine(CollectRoutine(currencyRewards, playRewards));
  } else {
    ShrinkAll();
  }
  CloseInternal();
}

Routine PopupReward::CollectRoutine(std::vector<Ref<RewardItemController>> upper,
                                    std::vector<Ref<RewardItemController>> lower) {
  for (const auto& tile : upper) {
    if (tile) tile->SetAsCollectedMode();
  }
  // Tools leave one by one, so all lose their count and glow now instead of at their own start.
  for (auto tile = lower.rbegin(); tile != lower.rend(); ++tile) {
    if (*tile) (*tile)->SetAsCollectedMode();
  }
  for (const auto& tile : upper) {
    if (tile) tile->CollectWithTarget(TargetOf(tile->type), 0);
  }
  // Last tool first, 0.15 seconds apart: four tools start at 0, 0.15, 0.3 and 0.45 seconds.
  // Currencies have already left together.
  for (auto each = lower.rbegin(); each != lower.rend(); ++each) {
    const Ref<RewardItemController> tile = *each;
    // Tested at its turn, since a tile may have gone during the waits.
    if (!tile) continue;
    tile->SetAsCollectedMode();
    tile->CollectWithTarget(kToolTarget, 0);
    co_await Seconds(kToolSpacing);
  }
}

void PopupReward::ShrinkAll() {
  const auto shrink = [](const Ref<RewardItemController>& tile) {
    if (!tile) return;
    tile->SetAsCollectedMode();
    RewardItemController* each = tile.Get();
    // Captures the tile and not the popup, which may have closed by then. The action is a member
    // of the tile, so it runs before the node is destroyed.
    TweenScale(each->node(), 0, kShrinkTime).OnComplete([each] {
      if (each->CompleteAction) each->CompleteAction();
      each->node().Destroy();
    });
  };
  for (const auto& tile : currencyRewards) shrink(tile);
  for (auto tile = playRewards.rbegin(); tile != playRewards.rend(); ++tile) shrink(*tile);
}

}  // namespace tavik
