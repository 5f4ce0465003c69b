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

/// Points on an arc from `from` to `to` that bows out by `bend` of the way, to the right when `clockwise`.
std::vector<Vec3> ArcPoints(Vec3 from, Vec3 to, float bend, int count, bool clockwise);

}  // namespace tavik
