/*
 * Runs the choice of a reward box and then pays out what the opened boxes hold. Closing the
 * chooser emits `Exit` and, if `pending` then has entries, requests the reward panel. That panel
 * takes over the whole queue and plays the contents in turn, coins before tiles. The static
 * `bonus` carries the content being paid from `ShowBonus` to the routines that it awaits.
 */
#include "levelflow/map/panel_box_bonus.h"

#include <fmt/format.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/base/random.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "levelflow/map/farm_bonus.h"
#include "levelflow/map/my_tool.h"

namespace tavik {
namespace {

constexpr float kBoxX[] = {-180, 0, 180};
constexpr float kLightScale = 0.6f;
constexpr float kChosenScale = 2;
constexpr float kChooseTime = 0.5f;

constexpr float kCoinScale = 1.2f;
constexpr float kCoinFlight = 0.8f;
// `ShowGold` launches and `AddGold` credits at this same interval, so coin i, counted from 0, is
// credited about 0.8 + 0.1 * i seconds after the start.
constexpr float kCoinGap = 0.1f;
constexpr float kAfterCoins = 0.5f;
constexpr float kEffectTime = 0.5f;
constexpr float kMinBend = 0.3f;
constexpr float kMaxBend = 0.8f;
constexpr int kArcPoints = 10;

constexpr float kTileStartX = -36.5f;
constexpr float kTileY = 150;
constexpr float kTileScale = 0.6f;
constexpr float kTileTime = 0.5f;
constexpr float kTileRest = 1;

constexpr float kRetryEntry = 0.1f;

// The tiles' x positions by how many are shown.
const std::vector<float> kTileX[] = {{}, {0}, {-80, 80}, {-160, 0, 160}, {-260, -100, 60, 220}};

}  // namespace

// Tries again every 0.1 seconds while entries are refused. Without a panel manager the request is
// dropped.
void EnterPanelWhenFree(PanelType type) {
  const Ref<PanelManager>& panels = PanelManager::instance;
  if (!panels) return;
  if (panels->canEnterPanel) return panels->EnterPanel(type);
  panels->Invoke(kRetryEntry, [type] { EnterPanelWhenFree(type); });
}

// The chooser.

void PanelBoxBonus::OnEnter() {
  PanelBase::OnEnter();
  chosen_ = false;
  // The last visit left one box enlarged in the middle and the others hidden, so everything is put
  // back. Tweens are killed first, or a running one would overwrite the reset.
  for (int i = 0; i < 3; ++i) {
    light[i]->SetLocalPosition({kBoxX[i], 0, 0});
    light[i]->SetLocalScale(kLightScale);
    light[i]->SetActive(true);
    Node& each = box[i]->node();
    KillTweens(each);
    each.SetLocalPosition({kBoxX[i], 0, 0});
    each.SetLocalScale(1);
    each.SetActive(true);
  }
}

void PanelBoxBonus::OpenBonus(int index) {
  // The flag also ignores further taps while the chosen box is still growing.
  if (chosen_ || index < 0 || index > 2) return;  // one box a visit
  chosen_ = true;
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  for (int i = 0; i < 3; ++i) {
    light[i]->SetActive(false);
    if (i != index) box[i]->node().SetActive(false);
  }
  Node& chosen = box[index]->node();
  TweenLocalMove(chosen, {0, 0, 0}, kChooseTime);
  // The move takes the same time as this scaling, so both are done when the panel closes.
  TweenScale(chosen, kChosenScale, kChooseTime).OnComplete([] {
    if (PanelManager::instance) PanelManager::instance->ExitPanel();
  });
}

void PanelBoxBonus::OnExit() {
  PanelBase::OnExit();
  if (Exit.IsEmpty()) return;
  // The handlers serve one close only; if they stayed connected, the next close would run them
  // again.
  Exit.Emit();
  Exit.Clear();
  if (!PanelBoxBonusPanel::pending.empty()) EnterPanelWhenFree(PanelType::BoxBonusPanel);
}

// The reward.

// Every box opened since the last visit pays here, one after another.
void PanelBoxBonusPanel::OnEnter() {
  // Emptying the queue at once keeps a box from being paid on two visits, and boxes queued from
  // here on wait for the next one.
  contents_.assign(pending.begin(), pending.end());
  pending.clear();
  // With nothing pending, the current value of `bonus` is shown and granted.
  if (contents_.empty()) contents_.push_back(bonus);

  if (!isGetData) GetData();
  if (!canvas) canvas = node().Get<CanvasGroup>();
  if (canvas) canvas->interactable = true;
  KillTweens(*panel);
  panel->SetLocalScale(1);
  node().SetActive(true);
  PopInButtons();
  StartRoutine(ShowBonus());
  for (const Ref<Node>& tile : bonusGo) tile->SetActive(false);
}

Routine PanelBoxBonusPanel::ShowBonus() {
  bool animal = false;
  for (const Content& content : contents_) {
    bonus = content;
    // Gathered over all contents, since `bonus` holds only the latest one when the loop ends.
    animal = animal || bonus[4] > 0;
    for (const Ref<Node>& tile : bonusGo) tile->SetActive(false);
    // Both steps read `bonus`, so they must finish before the next content replaces it.
    co_await StartRoutine(ShowGold());
    co_await StartRoutine(ShowTool());
  }
  Exit(animal);
}

Routine PanelBoxBonusPanel::ShowGold() {
  if (bonus[0] <= 0) {
    co_await Seconds(kAfterCoins);
    co_return;
  }
  // Runs beside the launches and can outlast this routine, which is why it gets the number of
  // coins by value.
  StartRoutine(AddGold(bonus[0]));
  for (int i = 0; i < bonus[0]; ++i) {
    Node& coin = Instantiate(goldTemplate, &node());
    coin.SetLocalPosition({0, 0, 0});
    coin.SetLocalScale(kCoinScale);
    // The coin and the counter have different parents, so the arc is built from world positions.
    // The random bend varies the arcs, which all curve to the same side.
    const std::vector<Vec3> arc = MyTool::GetCurve(coin.Position(), goldPos->Position(),
                                                   Random::Range(kMinBend, kMaxBend), kArcPoints, true);
    TweenPath(coin, arc, kCoinFlight, PathType::CatmullRom);
    Ref<Node> doomed = coin;
    Invoke(kCoinFlight, [doomed] {
      // The coin may be gone before its flight ends, so the reference is checked.
      if (doomed) doomed->Destroy();
    });
    co_await Seconds(kCoinGap);
  }
  co_await Seconds(kAfterCoins);
}

// Each coin is credited as it arrives.
Routine PanelBoxBonusPanel::AddGold(int coins) {
  co_await Seconds(kCoinFlight);
  for (int i = 0; i < coins; ++i) {
    if (goldAddEffect) {
      Node& effect = Instantiate(goldAddEffect, &node());
      effect.SetPosition(goldPos->Position());
      Ref<Node> doomed = effect;
      Invoke(kEffectTime, [doomed] {
        if (doomed) doomed->Destroy();
      });
    }
    DataManager::ChangeGoldCount(1, "", "free", false);
    TavikSolitaire::AudioManager::Play(SoundName::GoldCollcet);
    co_await Seconds(kCoinGap);
  }
}

Routine PanelBoxBonusPanel::ShowTool() {
  std::vector<Ref<Node>> shown;
  // Entries 1 to 3 are tools 0 to 2 and entry 4 is the animal; entry 0 was the coins. For {5, 0,
  // 2, 0, 1}, tool 1 gains 2, the farm list gets a 1, and the two tiles go to -80 and 80.
  for (int i = 1; i <= 4; ++i) {
    Node& tile = *bonusGo[i - 1];
    if (bonus[i] < 1) {
      tile.SetActive(false);
      continue;
    }
    tile.SetLocalScale(0);
    tile.SetLocalPosition({kTileStartX, 0, 0});
    tile.SetActive(true);
    shown.emplace_back(tile);
    count[i - 1]->SetText(fmt::format("x{}", bonus[i]));
    if (i <= 3) {
      // Granted before the tiles move, so the grant does not depend on the animation finishing.
      DataManager::ChangeToolCount(i - 1, bonus[i], nameforTracking);
    } else {
      FarmBonus::bonus.push_back(bonus[4]);
    }
  }
  // The row is chosen by how many tiles are shown, 0 to 4; row 0 is empty and the loop does not
  // run.
  const std::vector<float>& xs = kTileX[shown.size()];
  for (std::size_t t = 0; t < shown.size(); ++t) {
    TweenLocalMove(*shown[t], {xs[t], kTileY, 0}, kTileTime);
    TweenScale(*shown[t], kTileScale, kTileTime);
  }
  if (shown.empty()) co_return;
  co_await Seconds(kTileTime);
  co_await Seconds(kTileRest);
}

// The farm button's tip pulses once ever, for the first reward with an animal.
void PanelBoxBonusPanel::Exit(bool animal) {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
  if (animal && Prefs::GetInt("FeedTip") == 0) {
    if (feedIcon) feedIcon->ShowAni();
    Prefs::SetInt("FeedTip", 1);
  }
}

}  // namespace tavik
