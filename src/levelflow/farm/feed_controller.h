#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/farm/animal.h"
#include "levelflow/farm/farm_tables.h"

namespace tavik {

/// The farm: its animals, the animal and food shops, buying, selling, feeding and collecting.
class FeedController : public Component {
 public:
  static inline Ref<FeedController> instance;

  /// The two tabs, [0] animals and [1] food, and the shop each shows.
  std::array<Ref<Text>, 2> buttonText;
  std::array<Ref<Image>, 2> buttonImage;
  std::array<Ref<Node>, 2> menuSlot;

  struct ShopEntry {
    Ref<Image> image;
    const Sprite* unlocked = nullptr;
    const Sprite* locked = nullptr;
    Ref<Text> price;
    Ref<Node> priceGo;
    Ref<Node> lock;
  };
  std::array<ShopEntry, Farm::kKindCount> animalShop;
  std::array<ShopEntry, Farm::kKindCount> foodShop;

  std::array<int, Farm::kKindCount> foodPriceValue = Farm::kFoodPriceOld;
  std::array<int, Farm::kKindCount> unlockAnimalLevelValue = Farm::kUnlockLevel;
  std::array<int, Farm::kKindCount> unlockFoodLevelValue = Farm::kUnlockLevel;

  /// Makes an animal of a kind under the farm's ground.
  std::function<Animal&(Node& farm, int kind)> animalTemplate;
  Ref<Node> farm;
  std::array<std::vector<Ref<Animal>>, Farm::kKindCount> animalList;
  Ref<Node> collectButton;

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  void AnimalButton();
  void FoodButton();
  void ShowAnimalPanel(int kind);
  void BuyAnimal(int kind);
  void SellAnimal(int kind);
  void BuyFood(int kind);
  void Collect();
  void AddAnimal(int kind, int index);
  void AddAnimalBonus();
  void SetCollet();

  bool IsAnimalUnlocked(int kind) const;
  bool IsFoodUnlocked(int kind) const;

 private:
  void SelectTab(int tab);
  void ShowShop(std::array<ShopEntry, Farm::kKindCount>& shop,
                const std::array<int, Farm::kKindCount>& prices,
                const std::array<int, Farm::kKindCount>& unlock);
  void OpenGoldShop();
  Animal* LastHungry(int kind) const;
  bool built_ = false;
};

/// How many levels the player has unlocked.
int UnlockedLevelCount();

}  // namespace tavik
