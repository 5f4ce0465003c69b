/*
 * Fills and runs two farm panels, one trading a kind of animal and the other selling room.
 * PanelAnimal leaves the trade to FeedController and then redraws its count, while
 * PanelFarmCapacity checks the gold, charges it and stores the new capacity and level itself. Both
 * read the tables and the store on entry, so `animalType` must be set before PanelAnimal is
 * entered.
 */
#include "levelflow/farm/farm_panels.h"

#include <string>

#include "core/core_signals.h"
#include "core/localization/language.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "levelflow/farm/farm_texts.h"
#include "levelflow/farm/feed_controller.h"

namespace tavik {
namespace {

constexpr const char* kCollectTime = "/2.5H";
constexpr int kCapacityPerStar = 10;

void ExitTop() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace

void PanelAnimal::OnEnter() {
  PanelBase::OnEnter();
  if (animalImage) {
    animalImage->sprite = animalSprite[animalType];
    animalImage->SetNativeSize();
  }
  ShowCount();
  if (producingText)
    producingText->SetText(std::to_string(Farm::kAnimalProducing[animalType]) + kCollectTime);
  if (buyPrice) buyPrice->SetText(std::to_string(Farm::kAnimalPrice[animalType]));
  if (sellPrice) sellPrice->SetText(std::to_string(Farm::SellPrice(animalType)));
}

void PanelAnimal::ShowCount() {
  if (animalCountText) animalCountText->SetText("x" + std::to_string(DataManager::GetAniCount(animalType)));
}

void PanelAnimal::Buy() {
  if (FeedController::instance) FeedController::instance->BuyAnimal(animalType);
  // Reread from the store, so the count is right whether or not the purchase went through.
  ShowCount();
}

void PanelAnimal::Sell() {
  if (DataManager::GetAniCount(animalType) <= 0) return;
  if (FeedController::instance) FeedController::instance->SellAnimal(animalType);
  ShowCount();
}

void PanelAnimal::Exit() {
  ExitTop();
}

void PanelFarmCapacity::OnEnter() {
  PanelBase::OnEnter();
  ShowCapacity();
  ShowPrice();
}

void PanelFarmCapacity::ShowCapacity() {
  const int capacity = DataManager::GetFarmCapacity();
  for (std::size_t i = 0; i < star.size(); ++i) {
    // The division drops the remainder: a capacity of 25 gives 2, which lights stars 0, 1 and 2.
    if (star[i]) star[i]->SetActive(capacity / kCapacityPerStar >= static_cast<int>(i));
  }
  for (std::size_t i = 0; i < capacityText.size(); ++i) {
    // The texts count up from the present capacity: at 5 they read 5, 6, 7 and so on.
    if (capacityText[i]) capacityText[i]->SetText(std::to_string(capacity + static_cast<int>(i)));
  }
}

void PanelFarmCapacity::ShowPrice() {
  // Capped so that the lookup below stays inside the price table.
  const int level = std::min(DataManager::GetFarmLevel(), Farm::kLastFarmLevel);
  if (!priceText) return;
  const int language = LanguageIndex();
  // The font follows the language because level 0 shows a translated word instead of a number.
  priceText->font = Language::DefaultFonts()[language];
  priceText->SetText(level == 0 ? FarmTexts::kFree[language] : Farm::kCapacityPrice[level]);
}

void PanelFarmCapacity::Expand() {
  const int level = DataManager::GetFarmLevel();
  if (level >= Farm::kLastFarmLevel) return;
  // Prices are kept as text for the label. An entry below the last level has to begin with a
  // number, as std::stoi throws otherwise.
  const int price = std::stoi(Farm::kCapacityPrice[level]);
  if (DataManager::GetGoldCount() < price) {
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
    CoreSignals::hideBannerRectangle.Emit();
  } else {
    DataManager::ChangeGoldCount(-price, node().name, "free", true);
    DataManager::SetFarmCapacity(1);
    DataManager::SetFarmLevel(1);
    // Comes after both writes, since it rereads the stored capacity, just as ShowPrice below
    // rereads the level.
    ShowCapacity();
    if (FeedController::instance) FeedController::instance->AddAnimalBonus();
  }
  ShowPrice();
}

void PanelFarmCapacity::Exit() {
  ExitTop();
}

}  // namespace tavik
