/*
 * Runs the pause window from its slide in to its slide out and carries out what its buttons ask.
 * GetData, called on entry while isGetData is unset, records where the panel and its buttons rest,
 * and the slides are measured from those places. Entry also refreshes the buttons, switches, flag,
 * more-games count and house ad, so the window suits the present screen and settings. Other
 * windows are opened and closed through PanelManager, while the switches and the ad rotation read
 * their state from preferences.
 */
#include "levelflow/older/panel_pause.h"

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "engine/assets/prefs.h"
#include "engine/tween/tweens.h"
#include "levelflow/level_exits.h"
#include "levelflow/older/flag_order.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/host/system_porting.h"
#include "services/promotion/panel_download.h"
#include "services/promotion/panel_more_game.h"

namespace tavik {
namespace {

constexpr float kSlideFrom = -800;
constexpr float kSlideInTime = 0.5f;
constexpr float kSlideOutTime = 0.25f;
constexpr float kButtonDelay = 0.2f;
constexpr float kButtonStagger = 0.1f;
constexpr float kButtonSlide = 500;
constexpr float kButtonSlideTime = 0.4f;
constexpr int kHouseAdTurn = 60;  // seconds a house ad stays before the next
constexpr int kMoreGamesStage = 8;
constexpr int kHouseAdStage = 6;

void Click() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
}

// With no scene manager the panel acts as if opened on the main screen.
SceneType ShownGroup() {
  return SolitaireSceneManager::instance ? SolitaireSceneManager::instance->nowScene : SceneType::Main;
}

// The house-ad rotation time uses the short key "PauseADMin".
DayStamp LoadRotation() {
  return {Prefs::GetInt("PauseADDay"), Prefs::GetInt("PauseADHour"), Prefs::GetInt("PauseADMin"),
          Prefs::GetInt("PauseADSec")};
}

void SaveRotation() {
  const DayStamp now = DayStamp::Now();
  Prefs::SetInt("PauseADDay", now.day);
  Prefs::SetInt("PauseADHour", now.hour);
  Prefs::SetInt("PauseADMin", now.minute);
  Prefs::SetInt("PauseADSec", now.second);
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// Stamps the rotation time first, so the wait for the next house ad counts from here. originalPos
// is refilled in the order of button, because OnEnter reads both by the same index. This must run
// before OnEnter shifts anything, or the shifted places would be taken for the resting ones.
void PanelPause::GetData() {
  SaveRotation();
  PanelBase::GetData();
  originalPos.clear();
  for (const Ref<Node>& each : button) originalPos.push_back(each->LocalPosition());
  panelOriginalPos = panel->LocalPosition();
  DataManager::OnChangeLanguage.Connect(this, [this] { ShowLanguage(); });
  SystemPorting::onOpenMore.Connect(this, [this] { ShowMoreGame(); });
}

void PanelPause::OnEnter() {
  if (!isGetData) GetData();
  ShowButton();
  ShowSwitch();
  if (!canvas) canvas = node().Get<CanvasGroup>();
  if (canvas) canvas->interactable = true;
  ShadeIn();

  for (std::size_t i = 0; i < button.size(); ++i) button[i]->SetLocalPosition(originalPos[i]);
  // A slide still running would go on moving the panel, so it is dropped before the panel is put
  // 800 units left of its resting place.
  KillTweens(*panel);
  panel->SetLocalPosition(panelOriginalPos + Vec3(kSlideFrom, 0, 0));
  TweenLocalMove(*panel, panelOriginalPos, kSlideInTime).Ease(Ease::InOutQuad);
  node().SetActive(true);

  CompleteButtons();
  for (std::size_t i = 0; i < button.size(); ++i) {
    Node& each = *button[i];
    // The first two buttons start together after 0.2 s, and the rest follow 0.1 s apart: index 2
    // waits 0.3 s and index 3 waits 0.4 s.
    const float wait = i < 2 ? kButtonDelay : kButtonDelay + kButtonStagger * static_cast<float>(i - 1);
    const Vec3 home = originalPos[i];
    each.SetLocalPosition(home - Vec3(kButtonSlide, 0, 0));
    sequence[i] = Sequence(each)
                      .AppendInterval(wait)
                      .Append(TweenLocalMove(each, home, kButtonSlideTime).Ease(Ease::InOutQuad))
                      .OnComplete([&each, home] { each.SetLocalPosition(home); });
  }
  ShowLanguage();
  ShowMoreGame();
  ShowAD();
}

void PanelPause::OnExit() {
  Click();
  // The buttons take no presses while the panel slides away; the end of the slide turns them on
  // again for the next entry.
  if (canvas) canvas->interactable = false;
  ShadeOut(kSlideOutTime);
  KillTweens(*panel);
  TweenLocalMove(*panel, panel->LocalPosition() + Vec3(kSlideFrom, 0, 0), kSlideOutTime)
      .OwnedBy(this)
      .OnComplete([this] {
        // Takes back the 800-unit shift before hiding. After an exit in the middle of an entry
        // this is only the halfway place, but OnEnter sets the position afresh from
        // panelOriginalPos.
        panel->SetLocalPosition(panel->LocalPosition() - Vec3(kSlideFrom, 0, 0));
        node().SetActive(false);
        if (canvas) canvas->interactable = true;
      });
  CompleteButtons();
}

void PanelPause::OpenOnTop(PanelType type) {
  Click();
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

void PanelPause::Resume() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void PanelPause::HelpHints() {
  OpenOnTop(PanelType::Help);
}

void PanelPause::Language() {
  OpenOnTop(PanelType::Language);
}

void PanelPause::MainMenu() {
  KillAllTweens();
  Click();
  GoHomeFromLevel();
}

// Leaves the pause panel before asking for the quit window, and calls SetCanEnter ahead of that
// new entry.
void PanelPause::QiutLevel() {
  Resume();
  if (PanelManager::instance) {
    PanelManager::instance->SetCanEnter();
    PanelManager::instance->EnterPanel(PanelType::QuitLevel);
  }
}

void PanelPause::QiutGame() {
  Click();
  // The download window comes up only when it is loaded and stage 8 has no status yet; otherwise
  // the host's exit dialog is opened.
  if (!PanelDownload::isLoaded || DataManager::GetStageStatus(kMoreGamesStage)) {
    SystemPorting::OpenExitDialog();
  } else if (PanelManager::instance) {
    PanelManager::instance->EnterPanel(PanelType::Download);
  }
}

void PanelPause::MoreGame() {
  Click();
  if (PanelMoreGame::isLoaded && PanelManager::instance) {
    PanelManager::instance->EnterPanel(PanelType::MoreGame);
  } else {
    SystemPorting::OpenMore();
  }
  // Emitted on both paths; GetData connected ShowMoreGame to this signal, so the count is redrawn.
  SystemPorting::onOpenMore.Emit();
}

void PanelPause::ChangeSoundVolume(bool on) {
  Click();
  DataManager::ChangeSoundVolume(on ? 1.0f : 0.0f);
  PlayerData::current.playerSetting.soundSetting = on;
  ShowSwitch();
}

// The music switch sets the player's music setting, which the music follows, and the preference that
// the switch shows.
void PanelPause::ChangeMusicVolume(bool on) {
  Click();
  Prefs::SetFloat("Music", on ? 1.0f : 0.0f);
  PlayerData::current.playerSetting.musicSetting = on;
  if (TavikSolitaire::AudioManager::instance) TavikSolitaire::AudioManager::instance->ChangeBGMVolume();
  ShowSwitch();
}

// The link itself is the preference key for its count of openings, so a first press stores 1 and a
// second 2. An index past the end of ADText does nothing.
void PanelPause::OpenAD() {
  if (ADText.empty() || linkIndex >= static_cast<int>(ADText.size())) return;
  const std::string& link = ADText[linkIndex];
  Prefs::SetInt(link, Prefs::GetInt(link) + 1);
  CurrentPlatform().device->OpenLink(link);
}

void PanelPause::ShowButton() {
  const SceneType group = ShownGroup();
  Show(buttonQiutGame, group == SceneType::Main);
  Show(backToMain, group == SceneType::Main);
  Show(buttonMainMenu, group == SceneType::Level);
  Show(backToMap, group == SceneType::Level);
  Show(buttonQiutLevel, group == SceneType::Play);
  Show(backToGame, group == SceneType::Play);
  // Does not depend on the screen group, unlike the pairs above.
  Show(buttonMoreGame, !DataManager::GetStageStatus(kMoreGamesStage));
}

// A preference never written reads as 1, so both switches start as on. Only exactly 1 counts as
// on: 0.5 would show the off picture.
void PanelPause::ShowSwitch() {
  const bool music = Prefs::GetFloat("Music", 1) == 1;
  const bool sound = Prefs::GetFloat("Sound", 1) == 1;
  Show(musicOn, music);
  Show(musicOff, !music);
  Show(soundOn, sound);
  Show(soundOff, !sound);
}

void PanelPause::ShowLanguage() {
  // FlagIndex must stay within the twelve entries of languageSprite, as nothing checks it here.
  if (languageImag) languageImag->sprite = languageSprite[FlagIndex()];
}

void PanelPause::ShowMoreGame() {
  if (moreGameText) moreGameText->SetText(std::to_string(moreGameCount));
  Show(moreGameGo, moreGameCount > 0);
}

// Moves on by one ad at most, however long the panel was closed: 59 seconds keep the ad, while 60
// or 600 show the next. The index may step past the last ad here; ShowAD wraps it.
void PanelPause::ChangeIndex() {
  if (!isLoaded || DataManager::GetStageStatus(kHouseAdStage)) return;
  if (LoadRotation().SecondsSince() < kHouseAdTurn) return;
  SaveRotation();
  ++showIndex;
}

void PanelPause::ShowAD() {
  ChangeIndex();
  Show(AdGo, isLoaded && !DataManager::GetStageStatus(kMoreGamesStage));
  if (showIndex >= static_cast<int>(ADSprite.size())) showIndex = 0;
  // Keeps the link that OpenAD follows in step with the picture, so ADText must list its links in
  // the order of ADSprite.
  linkIndex = showIndex;
  if (ADSprite.empty()) {
    spdlog::info("广告加载失败");  // "the house ads failed to load"
    return;
  }
  if (adImage) adImage->sprite = ADSprite[showIndex];
}

}  // namespace tavik
