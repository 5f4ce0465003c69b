#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace tavik {

class Animal;

/// The silver that a collected animal sends flying to the silver counter. It is credited when it lands, or
/// at once when the farm is left before it does.
class AnimalGoldAni : public Component {
 public:
  Ref<Node> goldImage;
  Ref<Text> value;

  void PlayAni(Animal& animal, int amount);

  void OnDisable() override { Land(); }

 private:
  void Land();

  Ref<Animal> animal_;
  int amount_ = 0;
  bool flying_ = false;
};

}  // namespace tavik
