/*
 * Shows a won level and stores its result at once, before the animations, so leaving early loses
 * nothing. Stars, their particles and the running score are separate routines that start after the
 * same short delay and read the game's final values. The leaving methods go to the map, home or
 * the home design scene. PanelRetry, also here, is the question before a level is left or
 * restarted, and it leaves once, after a short pause.
 */
#include "levelflow/older/panel_pass.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/tween/tweens.h"
#include "levelflow/level_exits.h"
#include "levelflow/map/level_button_manager.h"
#include "levelflow/older/older_language.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/older/result_texts.h"
#include "play/game_manager.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

constexpr float kButtonDelay = 2, kButtonGrow = 0.5f, kButtonPunch = 0.5f;
constexpr Vec3 kBreath{1.05f, 0.95f, 1};
constexpr int kBreathFromLevel = 10, kBreathEvery = 6;
constexpr float kCountDelay = 0.5f, kStarStep = 0.6f, kStarGrow = 0.35f, kLastParticleWait = 0.2f;
constexpr float kScoreCountTime = 2;
constexpr int kCloseButtonFromLevel = 3;
constexpr int kPiggyBankOpensAfter = 6;
constexpr float kQuitDelay = 0.4f;
constexpr SoundName kStarSounds[] = {SoundName::PassStar1, SoundName::PassStar2, SoundName::PassStar3};

void Click() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
}

int Stars() {
  return GameManager::instance ? GameManager::instance->currentStarCount : 0;
}
int Score() {
  return GameManager::instance ? GameManager::instance->currentScore : 0;
}

bool Breathes(int level) {
  // The levels are 10, 16, 22 and so on in steps of six; below 10 the answer is always no.
  return level >= kBreathFromLevel && (level - kBreathFromLevel) % kBreathEvery == 0;
}

void ExitTop() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace

void PanelPass::OnEnter() {
  SystemPorting::OpenFullScreenAd();
  // The win is reported once for the level, even if the panel is entered again while the flag is
  // still set.
  if (!DataManager::isEndGame) {
    DataManager::isEndGame = true;
    SystemPorting::WinStage(DataManager::stage);
  }
  Prepare();
  PopIn();
  node().SetActive(true);
  PopInMainButtons();
  Initialize();
  ShowPiggyBank();
  // Set after Initialize has started the routines, which is early enough: the particles first read
  // it after the half-second delay.
  canShowParicle = true;
  ShowLevel();
  RaiseVictory();
}

void PanelPass::RaiseVictory() {
  const int shown = LanguageIndex();
  for (int language = 0; language < kLanguageCount; ++language) {
    if (victory[language]) victory[language]->node().SetActive(language == shown);
  }
  if (TextEffectVictory* lettering = victory[shown].Get()) {
    // Rest comes before Play, so that the lettering starts from its resting state each time the
    // panel opens.
    lettering->Rest();
    lettering->Play();
  }
}

void PanelPass::PopInMainButtons() {
  for (std::size_t j = 0; j < button.size() && j < 2; ++j) {
    Node& each = *button[j];
    // A breathing button scales for ever, so tweens left from an earlier entry must go before the
    // scale is set to 0, or they would fight the pop-in.
    KillTweens(each);
    each.SetLocalScale(0);
    // The second button always breathes, the first only at the levels Breathes picks.
    const bool breathes = j == 1 || Breathes(DataManager::stage);
    const Sequence pop(each);
    pop.AppendInterval(kButtonDelay);
    pop.Append(TweenScale(each, 1, kButtonGrow).Ease(Ease::InQuad));
    pop.Append(TweenPunchScale(each, {0.1f, 0.1f, 0}, kButtonPunch));
    if (!breathes) continue;
    pop.AppendCallback(
        [&each] { TweenScale(each, kBreath, kButtonGrow).Ease(Ease::Linear).Loops(kForever, Loop::Yoyo); });
  }
}

void PanelPass::Initialize() {
  const int level = DataManager::stage;
  DataManager::SetStageScore(level, Score());
  DataManager::SetStageStars(level, Stars());
  // The next level's status is cleared only when it is set, so a level already open is not written
  // again.
  if (DataManager::GetStageStatus(level + 1)) DataManager::SetStageStatus(level + 1, false);
  if (exit) exit->SetActive(level >= kCloseButtonFromLevel);
  for (const Ref<Node>& each : star) {
    if (each) each->SetActive(false);
  }
  for (const Ref<Node>& each : particle) {
    if (each) each->SetActive(false);
  }
  // The stars, particles and score are reset before the routines start, as those only switch
  // things on or count up from zero.
  if (scoreText) scoreText->SetText("0");
  StartRoutine(ShowStar());
  StartRoutine(ShowScore());
}

Routine PanelPass::ShowStar() {
  co_await Seconds(kCountDelay);
  // Started after the delay, so that particles and stars keep the same 0.6-second step. Three
  // stars appear at about 0.5, 1.1 and 1.7 seconds.
  StartRoutine(ShowStarParticle());
  for (int i = 0; i < Stars() && i < 3; ++i) {
    TavikSolitaire::AudioManager::Play(kStarSounds[i]);
    Node& each = *star[i];
    each.SetLocalScale(1.5f);
    TweenScale(each, 1, kStarGrow).Ease(Ease::InQuad);
    TweenPunchScale(each, Vec3(-0.1f), 0.5f).Delay(kStarGrow);
    each.SetActive(true);
    co_await Seconds(kStarStep);
  }
}

Routine PanelPass::ShowStarParticle() {
  for (int i = 0; i < Stars() && i < static_cast<int>(particle.size()); ++i) {
    // The flag is read at each step, so once the panel is paused the particles still to come stay
    // hidden.
    if (particle[i]) particle[i]->SetActive(canShowParicle);
    co_await Seconds(kStarStep);
  }
  co_await Seconds(kLastParticleWait);
}

Routine PanelPass::ShowScore() {
  co_await Seconds(kCountDelay);
  // The routine ends as soon as the tween is made, so the running number lives in shared memory
  // held by the tween's two functions. A local variable would be gone by the first step.
  auto shown = std::make_shared<int>(0);
  TweenValue(
      *this, [shown] { return *shown; },
      [this, shown](int value) {
        *shown = value;
        TavikSolitaire::AudioManager::Play(SoundName::PassScore);
        Showscore(value);
      },
      Score(), kScoreCountTime);
}

void PanelPass::Showscore(int scoreValue) {
  // The score is padded to five digits: 1250 appears as "01250", and a six-digit score is written
  // in full.
  if (scoreText) ShowOlderText(*scoreText, ResultTexts::kScore, fmt::format("{:05}", scoreValue));
}

void PanelPass::ShowPiggyBank() {
  const bool open = Prefs::GetInt("PiggyBankOpen") == 1;
  if (normalGo) normalGo->SetActive(!open);
  if (piggyBankGo) piggyBankGo->SetActive(open);
  if (piggyBankImage) piggyBankImage->SetNativeSize();
  if (piggyBankGoldCountText)
    piggyBankGoldCountText->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
  // The bank opens once the level count passes six, that is at seven. The flag is written after
  // the nodes are set, so the open bank appears the next time this panel is shown.
  if (DataManager::GetPiggyBankLevelCount() > kPiggyBankOpensAfter) Prefs::SetInt("PiggyBankOpen", 1);
}

void PanelPass::ShowLevel() {
  if (levelText) ShowOlderText(*levelText, OlderTexts::kLevelTitle, std::to_string(DataManager::stage));
}

void PanelPass::OnPause() {
  // Another panel now lies on top, and star particles still to come should not appear behind it.
  canShowParicle = false;
  PanelBase::OnPause();
}

void PanelPass::OnExit() {
  OnLoadScene();
  Click();
  if (SolitaireSceneManager::instance)
    SolitaireSceneManager::instance->LoadScene(SceneType::Play, SceneType::Level);
}

void PanelPass::Exit() {
  Click();
  GoHomeFromLevel();
}

void PanelPass::Continue() {
  Click();
  ExitTop();
  GoHomeFromLevel();
}

void PanelPass::Next() {
  Click();
  ExitTop();
  LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName);
}

void PanelPass::Share() {
  Click();
  SystemPorting::OpenShare();
}

void PanelPass::EnterLevel() {
  // The stage is set first, because both the choice between the hard and the normal window and the
  // window itself read it.
  DataManager::stage = PlayerData::current.solitaireData.lastLevelPlay;
  if (!PanelManager::instance) return;
  PanelManager::instance->EnterPanel(DataManager::isHardLevel(DataManager::stage) ? PanelType::HardLevel
                                                                                  : PanelType::Level);
}

void PanelRetry::OnEnter() {
  PanelBase::OnEnter();
  // A panel entered again must be able to quit again, so the guard is reset here.
  quitting_ = false;
  ShowLevel();
}

void PanelRetry::ShowLevel() {
  if (levelText) ShowOlderText(*levelText, OlderTexts::kLevelTitle, std::to_string(DataManager::stage));
}

void PanelRetry::Retry() {
  // Once Exit has started the way out, a late tap on Retry must not mark the level for a retry.
  if (quitting_) return;
  LevelButtonManager::isRetry = true;
  StartQuitting();
}

void PanelRetry::Exit() {
  StartQuitting();
}

void PanelRetry::StartQuitting() {
  // This guard keeps repeated taps during the 0.4-second pause from starting a second routine,
  // which would close another panel and go home twice.
  if (quitting_) return;
  quitting_ = true;
  StartRoutine(QuitLevel());
}

Routine PanelRetry::QuitLevel() {
  co_await Seconds(kQuitDelay);
  ExitTop();
  GoHomeFromLevel();
}

}  // namespace tavik
