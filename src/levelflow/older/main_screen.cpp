/*
 * Drives the title's Play button and keeps the background, coin count and offer icons up to date.
 * A press either loads the play scene or stores the next level and opens its panel. The background
 * and the coins refresh on global events, while the joker icon polls once a second. The components
 * hold no references to each other and read what they show from the shared player data and stores.
 */
#include "levelflow/older/main_screen.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/events/event_dispatcher.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "core/ui/background_fit_camera.h"
#include "engine/assets/prefs.h"
#include "engine/render/material.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kAutoPress = 0.5f;

struct Step {
  Vec3 scale;
  float seconds;
};
// Played one after another, these steps take 0.62 seconds.
constexpr Step kPopIn[] = {
    {Vec3(1.3f), 0.13f}, {Vec3(0.8f), 0.13f}, {Vec3(1.05f), 0.12f}, {Vec3(0.95f), 0.12f}, {Vec3(1), 0.12f}};
constexpr float kSquash = 0.08f;
// Width and height change in opposite directions, as in 1.08 by 0.96 for the first step. The whole
// squash lasts 0.85 seconds, well within the pause before it repeats.
constexpr Step kSquashSteps[] = {{{1 + kSquash, 1 - 0.5f * kSquash, 1}, 0.2f},
                                 {{1 - kSquash, 1 + 0.5f * kSquash, 1}, 0.2f},
                                 {{1 + 0.8f * kSquash, 1 - 0.5f * kSquash, 1}, 0.15f},
                                 {{1 - 0.8f * kSquash, 1 + 0.5f * kSquash, 1}, 0.15f},
                                 {{1, 1, 1}, 0.15f}};
constexpr float kSquashWait = 1;
constexpr float kSquashRepeat = 2;
constexpr float kPopInStart = 0.5f;
constexpr float kPopInDelay = 0.2f;
constexpr Vec2 kIconLowered{0, 170};

// A level started right after the scene load has left the title already: the title's own press is not
// made then.
bool TitleStillShown() {
  // Without a scene manager the title counts as gone, so no automatic press follows.
  return SolitaireSceneManager::instance && SolitaireSceneManager::instance->nowScene == SceneType::Main;
}

void HomeClick() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
}

void EnterByType(PanelType type) {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

}  // namespace

void UI_MainSceneAni::Start() {
  spdlog::error("{}", node().name);
  Ani();  // the scene gives the title its button after it was first enabled
  Invoke(kAutoPress, [this] {
    // Both conditions are tested when the delay ends, so switching `autoPress` off in the meantime
    // still works.
    if (autoPress && TitleStillShown()) PlayButton();
  });
}

void UI_MainSceneAni::PlayButton() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  if (Prefs::GetInt("FirstPlayGame") != 0) {
    EnterLevel(PlayerData::current.solitaireData.lastLevelPlay + 1);
    return;
  }
  // Stored before the scene load, so the next press takes the panel route above.
  Prefs::SetInt("FirstPlayGame", 1);
  if (SolitaireSceneManager::instance)
    SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Play);
}

void UI_MainSceneAni::EnterLevel(int index) {
  // Set before the panel is entered, so the new stage is already in place when it opens.
  DataManager::stage = index;
  EnterByType(DataManager::isHardLevel(index) ? PanelType::HardLevel : PanelType::Level);
}

void UI_MainSceneAni::Ani() {
  if (!playButton) return;
  // `OnEnable` and `Start` both come here. Without stopping the earlier routines, each call would
  // leave another squash loop running on the same button.
  StopAllRoutines();
  KillTweens(*playButton);
  playButton->SetActive(false);
  StartRoutine(Ani(playButton, kPopInDelay, true));
}

Routine UI_MainSceneAni::Ani(Ref<Node> go, float time, bool isAni) {
  co_await Seconds(time);
  // The button may have been destroyed during the wait.
  if (!go) co_return;
  go->SetActive(true);
  go->SetLocalScale(kPopInStart);
  const Sequence steps(*go);
  for (const auto& [scale, seconds] : kPopIn) {
    steps.Append(TweenScale(*go, scale, seconds).Ease(Ease::Linear));
  }
  // The sequence is not awaited itself, so its length is added up and waited out; otherwise the
  // squash would overlap the pop-in.
  float total = 0;
  for (const auto& each : kPopIn) total += each.seconds;
  co_await Seconds(total);
  if (isAni && node().IsActiveInHierarchy()) StartRoutine(ButtonAni(go));
}

Routine UI_MainSceneAni::ButtonAni(Ref<Node> go) {
  co_await Seconds(kSquashWait);
  if (!go) co_return;
  const Sequence squash(*go);
  for (const auto& [scale, seconds] : kSquashSteps) squash.Append(TweenScale(*go, scale, seconds));
  co_await Seconds(kSquashRepeat);
  // Each round starts the next and then ends, so squashes begin about 3 seconds apart, 2 here and
  // 1 at the top. The chain stops once the button is gone.
  StartRoutine(ButtonAni(go));
}

const Sprite* BgSwap::Chosen() const {
  const int theme = PlayerData::current.collectionData.currentThemeSelected;
  // A theme outside the table gives null, and the callers then keep the present sprite.
  if (theme < 0 || theme >= static_cast<int>(themeTable.size())) return nullptr;
  return themeTable[theme];
}

void BgSwap::Start() {
  img = node().Get<Image>();
  if (!img) return;
  if (const Sprite* sprite = Chosen()) img->sprite = sprite;
  // The remote setting blurs the theme up and down, behind the card table.
  img->material = Material::Make({.shader = Shader::Blur, .texelSize = {0, RemoteConfig::config_blur_theme}});
  GlobalEvents().RegisterEvent(GlobalEventId::themeChange, this, &BgSwap::SetImage);
}

void BgSwap::SetImage() {
  if (!img) return;
  if (const Sprite* sprite = Chosen()) img->sprite = sprite;
  // The size follows the new sprite, so it is set after the sprite and before the camera fit.
  img->SetNativeSize();
  if (auto* fit = node().Get<BackgroundFitCamera>()) fit->Execute();
}

void Gold::OnCreate() {
  // Registered at creation, while `Start` shows the first amount without waiting for an event.
  GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &Gold::ShowGold);
}

void Gold::ShowGold() {
  if (goldText) goldText->SetText(std::to_string(DataManager::GetGoldCount()));
}

void Gold::ButtonAdd() {
  HomeClick();
  EnterByType(PanelType::GoldShop);
  CoreSignals::hideBannerRectangle.Emit();
}

void JokerGiftIcon::Start() {
  InvokeRepeating(0, 1, [this] { ShowIcon(); });
}

void JokerGiftIcon::ShowIcon() {
  const int left = DataManager::GetJokerPackTime();
  // When the offer has run out, its slot is hidden and the other icon moves to the lowered place.
  if (otherIcon) otherIcon->SetAnchoredPosition(left == 0 ? kIconLowered : Vec2(0));
  if (slot) slot->SetActive(left > 0);
  // 3725 seconds left reads 01:02:05.
  if (timeText) timeText->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void JokerGiftIcon::Enter() {
  HomeClick();
  EnterByType(PanelType::JokerPack);
}

void BallCatGiftIcon::Enter() {
  HomeClick();
  EnterByType(PanelType::BallCatGift);
}

}  // namespace tavik
