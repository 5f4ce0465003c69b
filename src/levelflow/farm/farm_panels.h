#pragma once

#include <array>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/farm/farm_tables.h"

namespace tavik {

/// One kind of animal, with its count, its yield and its buy and sell prices.
class PanelAnimal : public PanelBase {
 public:
  static inline int animalType = 0;

  Ref<Image> animalImage;
  std::array<const Sprite*, Farm::kKindCount> animalSprite{};
  Ref<Text> animalCountText;
  Ref<Text> producingText;
  Ref<Text> buyPrice;
  Ref<Text> sellPrice;

  void OnEnter() override;

  void Buy();
  void Sell();
  void Exit();

 private:
  void ShowCount();
};

/// Sells room on the farm, one place at a time.
class PanelFarmCapacity : public PanelBase {
 public:
  std::vector<Ref<Node>> star;
  std::vector<Ref<Text>> capacityText;
  Ref<Text> priceText;

  void OnEnter() override;

  void Expand();
  void Exit();

 private:
  void ShowCapacity();
  void ShowPrice();
};

}  // namespace tavik
