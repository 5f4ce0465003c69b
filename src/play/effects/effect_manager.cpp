/*
 * Spawns the play screen's effects from templates and moves them with tweens. Most requests arrive
 * as PlayEvents signals connected in OnCreate, while the tool bar calls ShowToolUnLockEffect
 * through the static instance, so OnCreate has to run before either route works. Make puts an
 * effect under this node at a given position, and DestroyLater removes one after a delay. Tool
 * flights are built apart from Make, because they belong under the panel root.
 */
#include "play/effects/effect_manager.h"

#include "core/panels/panel_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "play/effects/num_show_score.h"
#include "play/game_manager.h"
#include "play/play_events.h"

namespace tavik {
namespace {

constexpr int kCollectedHandCardScore = 300;
constexpr float kHandScoreScale = 3;
constexpr float kCollectedScoreScale = 1.5f;
constexpr float kCollectedScoreRise = 0.5f;
constexpr float kCollectedScoreTime = 0.2f;

constexpr Vec3 kWandOffset{3, -2.5f, 0};
constexpr Vec3 kWandStartOffset{2, 0, 0};
constexpr float kWandJumpRise = 2;
constexpr float kWandTurn = 60;
constexpr float kWandLinger = 0.3f;

constexpr Vec3 kHighFlightStart{0, 203, 0};
constexpr Vec3 kLowFlightStart{0, 67, 0};
constexpr float kFlightStartScale = 0.6f;
constexpr float kFlightEndScaleOfTool = 0.2f;
constexpr float kFlightEndScaleOfBooster = 0.3f;
constexpr int kFirstBooster = 3;

constexpr float kJokerLightShift = 0.07f;

constexpr float kBossEffectLife = 5;

constexpr Vec3 kSweepStart{12, 2.8f, 0};
constexpr float kSweepEndX = -15;
constexpr float kSweepTime = 1;
constexpr float kSweepLinger = 2;

}  // namespace

void EffectManager::OnCreate() {
  instance = this;
  PlayEvents::showPickCardScoreEffect.Connect(this, [this](int score, Vec3 at, float rise, float time) {
    ShowPickCardScoreEffect(score, at, rise, time);
  });
  PlayEvents::showHandCardScoreEffect.Connect(this, [this](int score, Vec3 at, float rise, float time) {
    ShowHandCardScoreEffect(score, at, rise, time);
  });
  PlayEvents::showScore.Connect(this, [this](Vec3 at) { ShowScore(at); });
  PlayEvents::showJokerLightDelay.Connect(this, [this](float delay) { ShowJokerLightDelay(delay); });
  PlayEvents::showTool2AniEffect.Connect(this, [this](Vec3 at, float time) { ShowTool2AniEffect(at, time); });
  PlayEvents::showLevelTool1.Connect(this, [this] { ShowLevelTool1(); });
  PlayEvents::passGameBossEffect.Connect(this, [this](Vec3 at) { ShowPassGameBossEffect(at); });
}

Node& EffectManager::Make(const Template& build, Vec3 at) {
  Node& effect = Instantiate(build, &node());
  effect.SetPosition(at);
  return effect;
}

void EffectManager::DestroyLater(Node& effect, float delay) {
  // The node may be destroyed by other means before the delay is over, so the callback holds a Ref
  // and tests it instead of keeping the bare reference.
  Ref<Node> doomed = effect;
  Invoke(delay, [doomed] {
    if (doomed) doomed->Destroy();
  });
}

void EffectManager::ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
  // The blue digits are used while at least one blue card is counted in the current level state.
  const bool blue = GameManager::instance && GameManager::instance->currentBlueCard > 0;
  Node& effect = Make(blue ? scoreBlueTemplate : scoreTemplate, pos);
  auto& number = *effect.Get<Num_ShowScore>();
  number.ShowScore(scoreValue, true);
  TweenMove(effect, pos + Vec3(0, moveDis, 0), time).Ease(Ease::OutQuad);
  // The digits stay solid for the first half of the climb.
  number.FadeDigits(time / 2, time);
  DestroyLater(effect, time);
}

// A larger and shorter variant of the pick score: three times the size, a third of the rise, half
// the time and no glow. With a distance of 3 and a time of 1 it climbs 1 unit in 0.5 seconds and
// is then destroyed without fading.
void EffectManager::ShowHandCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
  Node& effect = Make(scoreTemplate, pos);
  effect.SetLocalScale(kHandScoreScale);
  effect.Get<Num_ShowScore>()->ShowScore(scoreValue, false);
  TweenMove(effect, pos + Vec3(0, moveDis / 3, 0), time / 2).Ease(Ease::Linear);
  DestroyLater(effect, time / 2);
}

void EffectManager::ShowScore(Vec3 pos) {
  Node& effect = Make(scoreTemplate, pos);
  effect.SetLocalScale(kCollectedScoreScale);
  auto& number = *effect.Get<Num_ShowScore>();
  number.ShowScore(kCollectedHandCardScore, false);
  TweenMove(effect, pos + Vec3(0, kCollectedScoreRise, 0), kCollectedScoreTime).OnComplete([&number] {
    number.HideDigits();
  });
}

void EffectManager::ShowTool2AniEffect(Vec3 pos, float time) {
  // For a card at the origin the wand starts at (5, -2.5, 0) and ends at (3, -2.5, 0), so it comes
  // in from the right. It stays 0.3 seconds after the stroke before it is destroyed.
  const Vec3 end = pos + kWandOffset;
  Node& wand = Make(tool2AniTemplate, end + kWandStartOffset);
  TweenJump(wand, end, end.y + kWandJumpRise, 1, time);
  TweenTurn(wand, {0, 0, kWandTurn}, time).Ease(Ease::InBack);
  DestroyLater(wand, time + kWandLinger);
}

void EffectManager::ShowToolUnLockEffect(int toolIndex, Vec3 endPos, float aniTime, float delayTime,
                                         bool isHigh, Action completedAction) {
  // Without a panel manager the flight is parented to this node instead.
  Node* root = PanelManager::instance ? &PanelManager::instance->node() : &node();
  Node& flight = Instantiate(toolUnLockTemplate, root);
  Image& picture = *flight.Get<Image>();
  // The index must be 0 to 5; at() throws for anything else.
  picture.sprite = toolSprite.at(toolIndex);
  picture.SetNativeSize();
  // The start is local to the root, whereas endPos comes from the Position() of the target, so the
  // two are not in the same terms.
  flight.SetLocalPosition(isHigh ? kHighFlightStart : kLowFlightStart);
  flight.SetLocalScale(kFlightStartScale);

  // Indices 0 to 2 shrink to 0.2 and indices 3 to 5 to 0.3. The scale and the move share their
  // delay and duration, so both finish together.
  const float endScale = toolIndex < kFirstBooster ? kFlightEndScaleOfTool : kFlightEndScaleOfBooster;
  TweenScale(flight, endScale, aniTime).Delay(delayTime);
  TweenMove(flight, endPos, aniTime)
      .Ease(Ease::OutQuad)
      .Delay(delayTime)
      .OnComplete([&flight, completedAction = std::move(completedAction)] {
        // The action may be empty. It runs on landing, before the flying picture is removed.
        if (completedAction) completedAction();
        flight.Destroy();
      });
}

void EffectManager::ShowJokerLightDelay(float time) {
  Invoke(time, [this] {
    // The waste position is read when the delay is over, not when the light was asked for, so a
    // pile that has moved meanwhile is still met.
    const Vec3 waste = GameManager::instance->usedTransform->Position();
    Make(jokerLightTemplate, waste - Vec3(kJokerLightShift, 0, 0));
  });
}

void EffectManager::ShowLevelTool1() {
  Node& sweep = Make(levelTool1Template, kSweepStart);
  // The sweep covers 27 units, from x 12 to -15, in one second at constant speed. The delay before
  // its removal starts only on arrival, so it lives about 3 seconds in all.
  TweenMove(sweep, {kSweepEndX, kSweepStart.y, kSweepStart.z}, kSweepTime)
      .Ease(Ease::Linear)
      .OnComplete([this, &sweep] { DestroyLater(sweep, kSweepLinger); });
}

}  // namespace tavik

namespace tavik {

void EffectManager::ShowPassGameBossEffect(Vec3 pos) {
  // No tween is started here; the effect is simply removed after 5 seconds.
  DestroyLater(Make(passGameBossEffect, pos), kBossEffectLife);
}

}  // namespace tavik
