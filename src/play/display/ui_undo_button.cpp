/*
 * Performs an undo and takes its cost, a free undo while there are any and gold after that. In
 * both cases GameManager::UnDo comes first and the cost is taken only if it succeeds. ShowCount
 * redraws the count or the price after an undo and on UndoChange. Tint works from the colours that
 * Initialize gathered.
 */
#include "play/display/ui_undo_button.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "play/game_manager.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"

namespace tavik {

int UI_UnDoButton::UndoMulti() const {
  // With a base price of 100, paid undos cost 100, 200, 300, 400 and 500, then stay at 500. The
  // stored multiplier can reach 6, but it reads as 5 here.
  return std::clamp(undoMul, 1, kMostMultiplier);
}

int UI_UnDoButton::Price() const {
  return DataManager::unDoPrice * UndoMulti();
}

void UI_UnDoButton::Initialize() {
  images.clear();
  texts.clear();
  imageColours_.clear();
  textColours_.clear();
  for (Image* image : node().GetAllInChildren<Image>(true)) {
    images.emplace_back(image);
    imageColours_.push_back(image->color);
  }
  for (Text* text : node().GetAllInChildren<Text>(true)) {
    texts.emplace_back(text);
    textColours_.push_back(text->color);
  }
  ShowCount();
  // This has to follow the gathering above, because Tint walks those lists.
  CloseUnDo();
  if (!subscribed_) {
    subscribed_ = true;
    GlobalEvents().RegisterEvent(GlobalEventId::UndoChange, this, &UI_UnDoButton::ShowCount);
  }
}

void UI_UnDoButton::OnDestroy() {
  GlobalEvents().RemoveEvent(GlobalEventId::UndoChange, this, &UI_UnDoButton::ShowCount);
}

void UI_UnDoButton::ShowCount() {
  const int freeUndos = DataManager::GetUnDoCount();
  count->SetActive(freeUndos > 0);
  price->SetActive(freeUndos <= 0);
  countText->SetText(std::to_string(freeUndos));
  priceText->SetText(std::to_string(Price()));
}

void UI_UnDoButton::Tint(Color tint) {
  for (std::size_t index = 0; index < images.size(); ++index) {
    // Each tint starts from the stored colour, so closing twice still gives 0.7 of it and not
    // 0.49. The two lists share their indices.
    if (images[index]) images[index]->color = imageColours_[index] * tint;
  }
  for (std::size_t index = 0; index < texts.size(); ++index) {
    if (texts[index]) texts[index]->color = textColours_[index] * tint;
  }
}

bool UI_UnDoButton::PaidUndo() {
  // The cost is fixed before the undo, and the multiplier rises only after the charge, so the new
  // price first applies to the next undo.
  const int cost = Price();
  if (DataManager::GetGoldCount() < cost) {
    AudioManager::Play_SFX(AudioClipId::Buttonclick);
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
    AppBannerRectangleAdManager::Instance().HideBannerRectangle();
    return false;
  }
  if (!GameManager::instance->UnDo()) return false;
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  DataManager::ChangeGoldCount(-cost, "UndoButton", "undo", true);
  undoMul = UndoMulti() + 1;
  return true;
}

void UI_UnDoButton::UnDo() {
  GameManager& game = *GameManager::instance;
  if (game.isGameOver) return;
  if (DataManager::GetUnDoCount() <= 0) {
    // False covers both too little gold and a refused undo; neither is reported as a booster use.
    if (!PaidUndo()) return;
  } else {
    if (!game.UnDo()) return;
    AudioManager::Play_SFX(AudioClipId::Buttonclick);
    DataManager::ChangeUnDoCount(-1, "use_tool");
  }
  ShowCount();
  ReportBoosterUse("InGameBooster_Undo");
}

}  // namespace tavik
