#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image.h"

namespace tavik {

enum class AnimalStatus { Hungry = 0, Collect = 1, Producing = 2 };

class AnimalGoldAni;

/// One animal on the farm. Its state is read afresh each time from the stored hunger flag and feeding time.
class Animal : public Component {
 public:
  int animalType = 0;
  int animalIndex = 1;

  Ref<SkeletonAnimation> skeleton;
  Ref<Node> body;  ///< What turns to face the way it walks.
  Ref<Node> hungryTip;
  Ref<Node> collectTip;
  Ref<Node> hungerSlider;
  Ref<Node> feedGo;
  Ref<Image> slider;

  /// Makes the silver flight under the given parent.
  std::function<AnimalGoldAni&(Node& parent)> animalGold;

  void SetAnimal(int kind, int index);
  AnimalStatus GetAnimalStatus() const;
  void ShowAnimalStatus();
  Vec2 GetMoveTarget() const;
  void ShowHungerSlider(float fill);

  void StartMoving();
  void Feed();
  void Collect();

  /// The tap on the animal.
  void EnterPanel();

  void Update() override;

 private:
  /// Walks or strikes poses, waits for them, and moves again, for as long as the animal is shown.
  Routine MoveAni();
  /// Starts one move and answers how long it lasts.
  float BeginMove();
  Routine FeedAni();
  void Walk(Vec2 target, float seconds, const char* animation);
  void Play(const char* animation, bool loop, bool queue);
};

}  // namespace tavik
