/*
 * Closes a lost level: entering reports the loss, takes the life and draws the targets from the
 * counts the game still holds. The ways out lead from the play scene to the map, and they differ
 * in what they leave behind in LevelButtonManager's static flags. Retry may start a sale first,
 * and a running sale takes the place of the retry.
 */
#include "levelflow/older/panel_fail.h"

#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/base/date_time.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/older_language.h"
#include "levelflow/older/older_texts.h"
#include "play/game_manager.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

// `flag` is the preference that records that this stage's sale has been started, and `stage` is
// the lowest stage that starts it.
struct SaleStage {
  const char* flag;
  int stage;
};
constexpr SaleStage kSaleStages[] = {{"ShowGift30", 30}, {"ShowGift50", 50}, {"ShowGift70", 70}};
constexpr int kSaleHours = 32;

void ToMap() {
  if (SolitaireSceneManager::instance)
    SolitaireSceneManager::instance->LoadScene(SceneType::Play, SceneType::Level);
}

}  // namespace

void PanelFail::OnEnter() {
  SystemPorting::OpenFullScreenAd();
  TavikSolitaire::AudioManager::Play(SoundName::Fail);
  // The continue offer may already have reported this loss; the shared flag keeps it from being
  // reported twice.
  if (!DataManager::isEndGame) {
    DataManager::isEndGame = true;
    SystemPorting::LoseStage(DataManager::stage);
  }
  // The life is taken before the count is read below, so the heart shows what is left.
  DataManager::ChangeStrengthCount(-1);
  PanelBase::OnEnter();
  if (heartCount) heartCount->SetText(std::to_string(DataManager::GetStrengthCount()));
  ShowTarget();
  ShowLevel();
}

void PanelFail::Mark(Image& mark, bool met) {
  mark.sprite = markSprite[met ? 0 : 1];
  mark.SetNativeSize();
  mark.node().SetActive(true);
}

void PanelFail::ShowTarget() {
  // Everything is hidden first, because the branches below only switch on what this level needs
  // and would leave marks from an earlier showing.
  if (comboCard) comboCard->SetActive(false);
  if (comboMark) comboMark->node().SetActive(false);
  for (const Ref<Image>& each : normalCard) each->node().SetActive(false);
  for (const Ref<Image>& each : noramlMark) each->node().SetActive(false);
  const GameManager* game = GameManager::instance.Get();
  if (!game) return;

  const int slots = static_cast<int>(normalCard.size());
  // Without a combo target, blue cards fill the first slots and gold cards follow. With one blue
  // card collected and one of two gold cards, slots 0 and 1 are ticked and slot 2 is crossed.
  // Targets beyond the slots are not drawn.
  if (game->targetCombo <= 0) {
    for (int i = 0; i < game->targetCard + game->blueCardCount && i < slots; ++i) {
      const bool blue = i < game->blueCardCount;
      normalCard[i]->sprite = cardSprite[blue ? 1 : 0];
      normalCard[i]->node().SetActive(true);
      Mark(*noramlMark[i],
           blue ? i < game->currentBlueCard : i - game->blueCardCount < game->currentTargetCard);
    }
    return;
  }
  comboCard->SetActive(true);
  Mark(*comboMark, game->currentTargetCombo >= game->targetCombo);
  // In a combo level the gold cards start at slot 1 and slot 0 stays hidden. The index therefore
  // counts cards from one: with two collected, slots 1 and 2 are ticked.
  for (int i = 1; i <= game->targetCard && i < slots; ++i) {
    normalCard[i]->sprite = cardSprite[0];
    normalCard[i]->node().SetActive(true);
    Mark(*noramlMark[i], i <= game->currentTargetCard);
  }
}

void PanelFail::ShowLevel() {
  if (levelText) ShowOlderText(*levelText, OlderTexts::kLevelTitle, std::to_string(DataManager::stage));
}

void PanelFail::Exit() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  ToMap();
}

void PanelFail::StartSales() {
  if (Prefs::GetInt("NoAds") != 0) return;
  for (const auto [flag, stage] : kSaleStages) {
    // A stage's sale starts at that stage or at any later one. At stage 55 with no flag set, one
    // call marks both 30 and 50 and leaves 70 for later, and the clock values are simply written
    // twice.
    if (Prefs::GetInt(flag) != 0 || DataManager::stage < stage) continue;
    Prefs::SetInt(flag, 1);
    const DateTime now = DateTime::Now();
    Prefs::SetInt("SaleHour", now.Hour());
    Prefs::SetInt("SaleMinute", now.Minute());
    Prefs::SetInt("SaleSecond", now.Second());
    Prefs::SetInt("SaleTimerHour", kSaleHours);
    Prefs::SetInt("SaleTimerMinute", 0);
    Prefs::SetInt("SaleTimerSecond", 0);
    LevelButtonManager::isSale = true;
  }
}

void PanelFail::Retry() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  StartSales();
  // StartSales must run before this line, since it may raise isSale. While a sale is up, the map
  // is not told to retry.
  LevelButtonManager::isRetry = !LevelButtonManager::isSale;
  ToMap();
}

void PanelFail::OnExit() {
  OnLoadScene();
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  ToMap();
}

}  // namespace tavik
