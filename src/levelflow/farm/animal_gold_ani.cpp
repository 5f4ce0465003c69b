/*
 * Flies a collected animal's silver along a curve to the silver counter and credits it on landing.
 * PlayAni records the amount and starts the tweens; the end of the path or OnDisable, whichever is
 * first, leads to Land, which pays and destroys the node.
 */
#include "levelflow/farm/animal_gold_ani.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/store/data_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "levelflow/farm/animal.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/map/my_tool.h"

namespace tavik {
namespace {

constexpr float kFlightSpeed = 15;  // world units a second
constexpr float kShortestFlight = 0.8f;
constexpr int kArcPoints = 10;
constexpr float kLeastBend = 0.3f, kMostBend = 0.9f;
constexpr float kTextRise = 100, kTextRiseTime = 0.7f;
constexpr float kTextFadeDelay = 0.35f, kTextFadeTime = 0.35f;

}  // namespace

void AnimalGoldAni::PlayAni(Animal& animal, int amount) {
  animal_ = &animal;
  amount_ = amount;
  flying_ = true;
  if (value) value->SetText(std::to_string(amount));

  const Vec3 from = goldImage->Position();
  // Without a counter the flight ends where it starts, and still lasts the shortest time.
  const Vec3 to = Sliver::instance ? Sliver::instance->node().Position() : from;
  const bool clockwise = Random::Range(-1.0f, 1.0f) > 0;
  const auto points = MyTool::GetCurve(from, to, Random::Range(kLeastBend, kMostBend), kArcPoints, clockwise);
  // 30 units take 2 seconds; 6 would take 0.4 and are raised to 0.8.
  const float seconds = std::max(kShortestFlight, glm::distance(from, to) / kFlightSpeed);

  TweenPath(*goldImage, points, seconds, PathType::CatmullRom)
      .Ease(Ease::Linear)
      .OwnedBy(this)
      .OnComplete([this] { Land(); });
  if (value) {
    TweenLocalMoveY(value->node(), kTextRise, kTextRiseTime);
    TweenFade(*value, 0, kTextFadeTime).Delay(kTextFadeDelay);
  }
}

void AnimalGoldAni::Land() {
  if (!flying_) return;
  // Cleared before the node is destroyed, as that leads back here through OnDisable and would pay
  // twice.
  flying_ = false;
  if (animal_) animal_->ShowAnimalStatus();
  TavikSolitaire::AudioManager::Play(SoundName::GoldCollcet);
  DataManager::ChangeSliverCount(amount_);
  node().Destroy();
}

}  // namespace tavik
