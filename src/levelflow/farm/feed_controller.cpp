/*
 * Runs the farm screen: the stored counts in DataManager say how many animals of a kind the player
 * owns, and animalList holds the nodes that show them. Start turns the counts into nodes. Buying
 * and selling change the count first and the list after it, so both must be handled together.
 * Shops open by the number of unlocked levels, while a repeating timer and Collect share SetCollet
 * to keep the collect button up to date.
 */
#include "levelflow/farm/feed_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/base/random.h"
#include "levelflow/farm/farm_panels.h"
#include "levelflow/level_numbers.h"
#include "levelflow/map/farm_bonus.h"

namespace tavik {
namespace {

constexpr Color kTabShown = kWhite;
constexpr Color kTabHidden{0.7f, 0.7f, 0.7f, 1};
// A new animal lands between -150 and 150 across, and between -150 and kMeadowTop, 90, in height.
constexpr int kSpawnLow = -150, kSpawnHigh = 150;
constexpr float kCollectInterval = 1;

void Click() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
}

}  // namespace

// GetStageStatus is true for a locked level, so the false ones are counted. Every call walks all
// 500 levels, which is why ShowShop asks once before its loop.
int UnlockedLevelCount() {
  int count = 0;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    if (!DataManager::GetStageStatus(level)) ++count;
  }
  return count;
}

void FeedController::OnCreate() {
  instance = this;
  // Test mode sets both unlock tables to zero, and a count of open levels is always at least 0, so
  // every kind passes the unlock checks.
  if (DataManager::isTest) {
    unlockAnimalLevelValue.fill(0);
    unlockFoodLevelValue.fill(0);
  }
  if (DataManager::GetVersion() > Farm::kNewFoodPriceVersion) foodPriceValue = Farm::kFoodPriceNew;
}

// Hides the feed sign and restarts the walk of the animals already shown, then tries again to let
// in bonus animals that were waiting for room.
void FeedController::OnEnable() {
  for (auto& kind : animalList) {
    for (const Ref<Animal>& animal : kind) {
      if (!animal) continue;
      if (animal->feedGo) animal->feedGo->SetActive(false);
      animal->StartMoving();
    }
  }
  AddAnimalBonus();
}

void FeedController::Start() {
  // Opens on the food tab through SelectTab rather than FoodButton, so no click sounds.
  SelectTab(1);
  for (int kind = 0; kind < Farm::kKindCount; ++kind) {
    // Animal indices count from 1: a stored count of 3 adds 1, 2 and 3, and the n-th lands at list
    // position n - 1.
    for (int index = 1; index <= DataManager::GetAniCount(kind); ++index) AddAnimal(kind, index);
  }
  built_ = true;
  InvokeRepeating(0, kCollectInterval, [this] { SetCollet(); });
}

void FeedController::LateUpdate() {
  // Lower animals stand in front of higher ones.
  std::vector<Animal*> shown;
  for (auto& kind : animalList) {
    for (const Ref<Animal>& animal : kind) {
      if (animal) shown.push_back(animal.Get());
    }
  }
  // The list is built in the same order every frame, and the stable sort keeps that order for
  // animals at equal heights, so they don't swap places from frame to frame.
  std::stable_sort(shown.begin(), shown.end(), [](const Animal* a, const Animal* b) {
    return a->node().LocalPosition().y > b->node().LocalPosition().y;
  });
  // The silver in flight stays above them all.
  for (int order = 0; order < static_cast<int>(shown.size()); ++order) {
    shown[order]->node().SetSiblingIndex(order);
  }
}

// The limit itself is enough: kind 2 needs 30, so 29 open levels fail and 30 pass.
bool FeedController::IsAnimalUnlocked(int kind) const {
  return UnlockedLevelCount() >= unlockAnimalLevelValue[kind];
}

bool FeedController::IsFoodUnlocked(int kind) const {
  return UnlockedLevelCount() >= unlockFoodLevelValue[kind];
}

void FeedController::AnimalButton() {
  Click();
  SelectTab(0);
}

void FeedController::FoodButton() {
  Click();
  SelectTab(1);
}

// Fills just the shop that comes into view; the other one is refreshed when its own tab is
// selected.
void FeedController::SelectTab(int tab) {
  for (int each = 0; each < 2; ++each) {
    const Color tint = each == tab ? kTabShown : kTabHidden;
    if (buttonText[each]) buttonText[each]->color = tint;
    if (buttonImage[each]) buttonImage[each]->color = tint;
    if (menuSlot[each]) menuSlot[each]->SetActive(each == tab);
  }
  std::array<int, Farm::kKindCount> animalPrices;
  std::copy(Farm::kAnimalPrice.begin(), Farm::kAnimalPrice.end(), animalPrices.begin());
  if (tab == 0) {
    ShowShop(animalShop, animalPrices, unlockAnimalLevelValue);
  } else {
    ShowShop(foodShop, foodPriceValue, unlockFoodLevelValue);
  }
}

void FeedController::ShowShop(std::array<ShopEntry, Farm::kKindCount>& shop,
                              const std::array<int, Farm::kKindCount>& prices,
                              const std::array<int, Farm::kKindCount>& unlock) {
  const int unlocked = UnlockedLevelCount();
  for (int kind = 0; kind < Farm::kKindCount; ++kind) {
    ShopEntry& entry = shop[kind];
    const bool open = unlocked >= unlock[kind];
    if (entry.price) entry.price->SetText(std::to_string(prices[kind]));
    if (entry.image) entry.image->sprite = open ? entry.unlocked : entry.locked;
    if (entry.lock) entry.lock->SetActive(!open);
    if (entry.priceGo) entry.priceGo->SetActive(open);
  }
}

void FeedController::OpenGoldShop() {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
  CoreSignals::hideBannerRectangle.Emit();
}

// The unlock level of an animal is checked here, before its panel opens. The kind goes into a
// static member first, since EnterPanel takes no argument for it.
void FeedController::ShowAnimalPanel(int kind) {
  if (!IsAnimalUnlocked(kind)) return;
  PanelAnimal::animalType = kind;
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::Animal);
}

// Gold is checked before room, and either failure opens a panel and returns with nothing spent or
// stored.
void FeedController::BuyAnimal(int kind) {
  if (DataManager::GetGoldCount() < Farm::kAnimalPrice[kind]) {
    OpenGoldShop();
    return;
  }
  if (DataManager::GetAnimalAllCount() >= DataManager::GetFarmCapacity()) {
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::FarmCapacity);
    return;
  }
  DataManager::ChangeGoldCount(-Farm::kAnimalPrice[kind], "", "free", true);
  // The count must rise before it is read back as the new animal's index: with 2 owned it becomes
  // 3, and the new animal is number 3.
  DataManager::ChangeAniCount(kind, 1);
  const int index = DataManager::GetAniCount(kind);
  AddAnimal(kind, index);
  DataManager::ResetAnimalTime(kind, index);
}

// Removes the kind's last animal. The refund uses whole-number division, so a price of 5 pays back
// 1 and a price of 400 pays back 133.
void FeedController::SellAnimal(int kind) {
  DataManager::ChangeGoldCount(Farm::SellPrice(kind), "", "free", true);
  DataManager::ChangeAniCount(kind, -1);
  auto& shown = animalList[kind];
  // A kind whose bonus animals are not shown yet may have none on the farm: its last index is forgotten.
  const int index = shown.empty() ? DataManager::GetAniCount(kind) + 1 : static_cast<int>(shown.size());
  DataManager::SetAnimalHungry(kind, index, true);
  if (shown.empty()) return;
  if (shown.back()) shown.back()->node().Destroy();
  shown.pop_back();
}

// Searches from the back, so the most recently added hungry animal is fed first. The pointer is
// null when none is hungry.
Animal* FeedController::LastHungry(int kind) const {
  const auto& shown = animalList[kind];
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    if (*each && (*each)->GetAnimalStatus() == AnimalStatus::Hungry) return each->Get();
  }
  return nullptr;
}

void FeedController::BuyFood(int kind) {
  Animal* animal = LastHungry(kind);
  if (!animal || !IsFoodUnlocked(kind)) return;
  const int price = foodPriceValue[kind];
  // A gold coin counts as 1000 silver in this check: with no silver, 2 gold cover a meal of 1450,
  // but 1 gold does not.
  if (DataManager::GetSliverCount() + DataManager::GetGoldCount() * 1000 < price) {
    OpenGoldShop();
    return;
  }
  DataManager::ChangeSliverCount(-price);
  animal->Feed();
}

// The button shows while at least one animal is ready to be collected.
void FeedController::SetCollet() {
  bool any = false;
  for (auto& kind : animalList) {
    for (const Ref<Animal>& animal : kind) {
      if (animal && animal->GetAnimalStatus() == AnimalStatus::Collect) any = true;
    }
  }
  if (collectButton) collectButton->SetActive(any);
}

void FeedController::Collect() {
  for (auto& kind : animalList) {
    for (const Ref<Animal>& animal : kind) {
      if (animal && animal->GetAnimalStatus() == AnimalStatus::Collect) animal->Collect();
    }
  }
  // Refreshes the button at once instead of leaving it to the next tick of the timer.
  SetCollet();
}

// Makes the node for an animal that is already counted; the stored count is not touched here.
// Without a template or a ground it does nothing.
void FeedController::AddAnimal(int kind, int index) {
  if (!animalTemplate || !farm) return;
  Animal& animal = animalTemplate(*farm, kind);
  animal.node().SetLocalScale(1);
  animal.node().SetLocalPosition({static_cast<float>(Random::Range(kSpawnLow, kSpawnHigh)),
                                  static_cast<float>(Random::Range(kSpawnLow, Farm::kMeadowTop)), 0});
  animalList[kind].push_back(animal);
  animal.node().SetActive(true);
  animal.SetAnimal(kind, index);
}

// Lets the waiting animals in together or not at all: with room for 10, 8 owned and 3 waiting, 10
// is less than 11, so all 3 keep waiting. Only stored counts rise here; no node is made.
void FeedController::AddAnimalBonus() {
  // Bonus animals that wait for room, each a kind + 1.
  std::vector<int>& bonus = FarmBonus::bonus;
  if (DataManager::GetFarmCapacity() < DataManager::GetAnimalAllCount() + static_cast<int>(bonus.size())) {
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::FarmCapacity);
    return;
  }
  // The entry is a kind + 1, so a 3 raises the count of kind 2.
  for (int each : bonus) DataManager::ChangeAniCount(each - 1, 1);
  bonus.clear();
}

}  // namespace tavik
