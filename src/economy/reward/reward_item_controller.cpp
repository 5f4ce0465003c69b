/*
 * Moves a collected tile to its target along a curve while it shrinks, then reports the landing
 * and removes the tile. The flight is a virtual routine, so a derived tile can replace it and keep
 * the same entry point.
 */
#include "economy/reward/reward_item_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tavik {

void RewardItemController::SetCount(const std::string& count) {
  if (countText) countText->SetText(count);
}

void RewardItemController::SetAsCollectedMode() {
  if (countText) countText->node().SetActive(false);
  if (glow) glow->SetActive(false);
}

void RewardItemController::CollectWithTarget(Vec3 targetPosition, float delay) {
  StartRoutine(CollectWithTargetRoutine(targetPosition, delay));
}

Routine RewardItemController::CollectWithTargetRoutine(Vec3 targetPosition, float delay) {
  if (delay > 0) co_await Seconds(delay);
  Node& tile = node();
  const float startScale = tile.LocalScale().x;
  const Vec3 p0 = tile.LocalPosition();
  // The bend of a quadratic curve lies at the target's x and the start's height, so the tile
  // leaves sideways and arrives vertically.
  const Vec3 p1 = {targetPosition.x, p0.y, p0.z};
  const Vec3 p2 = targetPosition;
  float t = 0;
  while (t < kFlightTime) {
    t += Time::Delta();
    // Capped at 1, so a long last frame still ends exactly on the target.
    const float u = std::min(t / kFlightTime, 1.0f);
    const float v = 1 - u;
    tile.SetLocalPosition(p0 * (v * v) + p1 * (2 * u * v) + p2 * (u * u));
    tile.SetLocalScale(startScale * (1 - 0.5f * u));
    co_await NextFrame();
  }
  Land();
}

void RewardItemController::Land() {
  AudioManager::Play_SFX(AudioClipId::AddReward);
  if (CompleteAction) CompleteAction();
  if (trail) trail->SetActive(false);
  if (icon) icon->node().SetActive(false);
  // The node outlives its hidden icon by 5 seconds.
  Invoke(kLingerAfterLanding, [this] { node().Destroy(); });
}

}  // namespace tavik
