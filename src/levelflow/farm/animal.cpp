/*
 * Moves one farm animal about and carries it through its cycle of hunger, producing and
 * collecting. Feeding clears the stored hunger flag and restarts the time, enough elapsed time
 * makes the animal ready to collect, and collecting sets the flag again and sends off the silver.
 * Update redraws the marks from the store each frame, while a separate routine picks one walk or
 * pose after another. SetAnimal has to come first, since the kind and index it sets select the
 * stored data and the moves.
 */
#include "levelflow/farm/animal.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "levelflow/farm/animal_gold_ani.h"
#include "levelflow/farm/animal_moves.h"
#include "levelflow/farm/farm_panels.h"
#include "levelflow/farm/farm_tables.h"

namespace tavik {
namespace {

constexpr float kWalkSpeed = 15;  // units a second
constexpr float kLeastStep = 200;
constexpr float kFlightRise = 100;
constexpr float kChickenStandShare = 0.25f;
constexpr float kChickenWaitShare = 0.5f;
constexpr float kEatingTimeScale = 0.75f;

// Where an animal may go, in the farm's space.
constexpr int kLeft = -180, kRight = 150, kBottom = -110, kTop = Farm::kMeadowTop;

float Elapsed(const Animal& animal) {
  return static_cast<float>(DataManager::GetAnimalTime(animal.animalType, animal.animalIndex));
}

}  // namespace

void Animal::SetAnimal(int kind, int index) {
  animalType = kind;
  animalIndex = index;
  ShowAnimalStatus();
  StartMoving();
}

// The hunger flag outranks the time, so a hungry animal is never ready to collect, however long
// ago it was fed. A time equal to the interval already counts as Collect.
AnimalStatus Animal::GetAnimalStatus() const {
  if (DataManager::GetAnimalHungry(animalType, animalIndex)) return AnimalStatus::Hungry;
  return Elapsed(*this) < DataManager::collectInterval ? AnimalStatus::Producing : AnimalStatus::Collect;
}

void Animal::ShowAnimalStatus() {
  const AnimalStatus status = GetAnimalStatus();
  if (hungryTip) hungryTip->SetActive(status == AnimalStatus::Hungry);
  if (collectTip) collectTip->SetActive(status == AnimalStatus::Collect);
  if (hungerSlider) hungerSlider->SetActive(status == AnimalStatus::Producing);
}

// Draws points until one lies at least 200 units away, so that no walk is too short. If the bounds
// are narrowed, such a point must still exist from every place, or the loop does not end.
Vec2 Animal::GetMoveTarget() const {
  const Vec2 here(node().LocalPosition());
  for (;;) {
    const Vec2 target(Random::Range(kLeft, kRight), Random::Range(kBottom, kTop));
    if (glm::distance(target, here) >= kLeastStep) return target;
  }
}

void Animal::ShowHungerSlider(float fill) {
  if (slider) slider->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void Animal::Update() {
  ShowAnimalStatus();
  const float interval = DataManager::collectInterval;
  // The bar shows the time left: full just after feeding, 0.5 halfway, and 0 once the interval has
  // passed, where the negative value is clamped.
  ShowHungerSlider((interval - Elapsed(*this)) / interval);
  if (hungerSlider) {
    const Vec3 scale = node().LocalScale();
    // Cancels the animal's own scale, including the mirroring done by Walk: at an x scale of -0.5
    // the bar gets -2, and the product is 1. Neither scale may be 0.
    hungerSlider->SetLocalScale({1 / scale.x, 1 / scale.y, 1});
  }
}

void Animal::StartMoving() {
  // Stopping first keeps two move loops from driving the same animal.
  StopAllRoutines();
  StartRoutine(MoveAni());
}

void Animal::Play(const char* animation, bool loop, bool queue) {
  if (!skeleton) return;
  if (queue) {
    skeleton->AddAnimation(0, animation, loop);
  } else {
    skeleton->SetAnimation(0, animation, loop);
  }
}

void Animal::Walk(Vec2 target, float seconds, const char* animation) {
  Play(animation, true, false);
  TweenLocalMove(node(), {target, 0}, seconds).Ease(Ease::Linear);
  const Vec3 scale = node().LocalScale();
  const bool toTheLeft = target.x < node().LocalPosition().x;
  // A positive x scale faces left. Taking the absolute value first makes the result independent of
  // the last direction: 0.5 becomes -0.5 for a walk to the right and stays so for the next one.
  node().SetLocalScale({toTheLeft ? std::abs(scale.x) : -std::abs(scale.x), scale.y, 1});
}

Routine Animal::MoveAni() {
  for (;;) co_await Seconds(BeginMove());
}

float Animal::BeginMove() {
  // Ends a walk still under way, so that the new move is measured from where the animal is.
  KillTweens(node());
  const Vec2 target = GetMoveTarget();
  // Poses are timed from this walk as well: 300 units take 20 seconds, so a pose with factor 0.25
  // lasts 5.
  float seconds = glm::distance(target, Vec2(node().LocalPosition())) / kWalkSpeed;
  const AnimalStatus status = GetAnimalStatus();
  const Farm::KindMoves& moves = Farm::MovesOf(animalType);

  // A chicken ready to collect skips the draw and uses its table entry. Otherwise 3 or more walks;
  // below that a hungry one strikes its hungry pose, and a producing one stands on 2 or flies on
  // 1.
  if (moves.drawsChoices && status != AnimalStatus::Collect) {
    const int draw = Random::Range(1, 5);
    if (draw >= 3) {
      Walk(target, seconds, "chicken_walk");
    } else if (status == AnimalStatus::Producing && draw == 2) {
      Play("chicken_stand", true, false);
      seconds *= kChickenStandShare;
    } else if (status == AnimalStatus::Producing) {
      // The flight keeps the full walk time: two clips play once, and the queued stand loops for
      // the rest.
      Play("chicken_fly", false, false);
      Play("chicken_fly2", false, true);
      Play("chicken_stand", true, true);
    } else {
      Play("chicken_hangry", false, false);
      Play("chicken_hangry2", true, true);
      seconds *= kChickenWaitShare;
    }
  } else {
    const Farm::StateMove& move = status == AnimalStatus::Producing ? moves.producing
                                  : status == AnimalStatus::Collect ? moves.collect
                                                                    : moves.hungry;
    if (move.walk) {
      Walk(target, seconds, move.walk);
    } else {
      for (const Farm::Pose& pose : move.poses) Play(pose.animation, pose.loop, pose.queue);
      seconds *= move.factor;
    }
  }

  return seconds;
}

Routine Animal::FeedAni() {
  const Farm::KindMoves& moves = Farm::MovesOf(animalType);
  if (feedGo) feedGo->SetActive(true);
  if (skeleton) skeleton->state.timeScale = kEatingTimeScale;
  for (const Farm::Pose& pose : moves.eat) Play(pose.animation, pose.loop, pose.queue);
  co_await Seconds(moves.eatSeconds);
  if (skeleton) skeleton->state.timeScale = 1;
  // StartMoving would not do here: its StopAllRoutines would stop this routine too, with `feedGo`
  // still to be hidden.
  StartRoutine(MoveAni());
  if (feedGo) feedGo->SetActive(false);
}

void Animal::Feed() {
  KillTweens(node());
  // The move loop has to end here, or its next step would replace the eating animation and walk
  // off.
  StopAllRoutines();
  DataManager::SetAnimalHungry(animalType, animalIndex, false);
  // The flag and the time change together: with the flag cleared but the old time kept, the animal
  // could be ready to collect at once.
  DataManager::ResetAnimalTime(animalType, animalIndex);
  ShowAnimalStatus();
  StartRoutine(FeedAni());
}

void Animal::Collect() {
  DataManager::SetAnimalHungry(animalType, animalIndex, true);
  if (!animalGold || !node().Parent()) return;
  // The flight hangs under the animal's parent, so the animal's mirrored scale and further walking
  // do not affect it.
  AnimalGoldAni& flight = animalGold(*node().Parent());
  flight.node().SetLocalScale(1);
  flight.node().SetLocalPosition(node().LocalPosition() + Vec3(0, kFlightRise, 0));
  flight.PlayAni(*this, Farm::kAnimalProducing[animalType]);
}

void Animal::EnterPanel() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  // Set before entering, as the panel reads it in its OnEnter.
  PanelAnimal::animalType = animalType;
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::Animal);
}

}  // namespace tavik
