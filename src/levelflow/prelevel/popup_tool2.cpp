/*
 * Sells packs of one tool for coins. The static toolIndex picks the picture, the description and
 * the row of prices; opening draws the last tool offered, and SetIndex then switches to another.
 * Buy adds the units, takes the coins, announces the new balance and closes.
 */
#include "levelflow/prelevel/popup_tool2.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "levelflow/stores.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kLightTurnTime = 4;

}  // namespace

void PopupTool2::Show() {
  // The last tool offered until the caller names one, so that one description and its prices show.
  toolPrice = toolPriceNew;
  ShowTool();
  coinText->SetText(std::to_string(PlayerData::current.cointCount));
  AnimatedPopup::Show();
}

void PopupTool2::SetIndex(int index) {
  toolIndex = index;
  toolPrice = toolPriceNew;
  ShowTool();
}

void PopupTool2::OnEnter() {
  toolPrice = toolPriceNew;
  ShowTool();
}

void PopupTool2::ShowTool() {
  for (const Ref<Image>& image : toolImage) {
    image->sprite = toolSprite[toolIndex];
    image->SetNativeSize();
  }
  for (int pack = 0; pack < 3; ++pack) priceText[pack]->SetText(std::to_string(toolPrice[toolIndex][pack]));
  for (int tool = 0; tool < 6; ++tool) textDescription[tool]->SetActive(tool == toolIndex);
}

void PopupTool2::Buy(int index) {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  // At the cap nothing is charged and the popup stays open.
  if (DataManager::GetToolCount(toolIndex) == DataManager::toolMax) return;

  const int price = toolPrice[toolIndex][index];
  // A balance equal to the price is enough; a smaller one leads to the coin store, with nothing
  // bought.
  if (PlayerData::current.cointCount < price) {
    OpenCoinStore();
    return;
  }
  DataManager::ChangeToolCount(toolIndex, toolCount[index], nameforTracking);
  PlayerData::current.AddCoin(-price, nameforTracking, TrackingClass::GetBoosterName(toolIndex), true);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
  coinText->SetText(std::to_string(PlayerData::current.cointCount));
  CloseInternal();
}

void PopupTool2::OpenShop() {
  OpenCoinStore();
}

void PopupTool2::GetData() {
  if (!toolLight) return;
  // A full turn ends at the angle it began with, so the endless loop at even speed shows no jump.
  TweenTurn(*toolLight, {0, 0, -360}, kLightTurnTime).Ease(Ease::Linear).Loops(kForever);
}

}  // namespace tavik
