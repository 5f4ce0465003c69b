/*
 * Turns a lost level into an offer to play on. OnEnter fixes the offer in `offer`, and the
 * display, Use and Buy all read that copy, so what is shown is what is spent. Use and Buy take the
 * panel away first and then start a routine on the game, which brings the tools in after a short
 * delay. Fail gives up a life and goes home, while Spin and ShowTip leave the offer as it is.
 */
#include "levelflow/older/panel_continue.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "levelflow/level_exits.h"
#include "levelflow/older/result_texts.h"
#include "play/game_manager.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

constexpr const char* kTracking = "PopupContinue";
constexpr float kSlotScale = 1.3f;
constexpr Vec3 kOneSlot{-25, -45, 0};
constexpr Vec3 kTwoSlots[] = {{-130, -45, 0}, {80, -45, 0}};
constexpr int kFreeSpinSeconds = 3600;
constexpr int kWand = 1;
constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Vec3 kTipFrom{0, 800, 0}, kTipTo{0, 40, 0};
constexpr float kTipTime = 0.8f;
constexpr float kToolDelay = 0.5f;

// The offer of an entry that nobody set up: the out-of-moves popup's seven cards, for its price.
constexpr int kExtraCardsTool = 2;
constexpr int kDefaultExtraCards = 7;
constexpr int kDefaultPrice = 1000;

// The offer comes by value, so the routine keeps its own copy after the panel has gone. Each
// offered tool costs one owned unit and is used once, whatever its count: {0, 0, 7} takes one unit
// of tool 2, not seven.
Routine UseTools(GameManager& game, PanelContinue::Offer offer) {
  co_await Seconds(kToolDelay);
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  for (int i = 0; i < 3; ++i) {
    if (offer.tool[i] <= 0) continue;
    DataManager::ChangeToolCount(i, -1, kTracking);
    game.UseTool(i);
  }
}

Routine BuyTools(GameManager& game, PanelContinue::Offer offer) {
  co_await Seconds(kToolDelay);
  TavikSolitaire::AudioManager::Play(SoundName::UseTool);
  // Buy has checked the balance before starting this routine; the coins leave only here, after the
  // delay.
  DataManager::ChangeGoldCount(-offer.price, kTracking, "free", true);
  for (int i = 0; i < 2; ++i) {
    if (offer.tool[i] > 0) game.UseTool(i);
  }
  // The third tool is the one whose count matters: all the cards of tool[2] go into one awaited
  // call, while the first two tools are used once each.
  co_await game.UseTool3(offer.tool[2], 0, 1);
}

bool OffersATool(const std::array<int, 3>& tools) {
  return std::ranges::any_of(tools, [](int count) { return count >= 1; });
}

// Hours are not wrapped, minutes and seconds are: 3600 gives "01:00:00" and 3599 gives "00:59:59".
std::string Clock(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

PanelContinue::Offer PanelContinue::OfferInEffect() {
  if (OffersATool(tool)) return {useTool, tool, price};
  // With no tool in the opener's offer, one owned unit is enough to make the seven cards free to
  // use. Otherwise useTool is false and the price is 1000.
  const bool owned = DataManager::GetToolCount(kExtraCardsTool) > 0;
  return {.useTool = owned, .tool = {0, 0, kDefaultExtraCards}, .price = owned ? 0 : kDefaultPrice};
}

void PanelContinue::OnEnter() {
  // The flag is shared with the win and fail panels, so the end of a level is reported once even
  // when several of them open for it.
  if (!DataManager::isEndGame) {
    DataManager::isEndGame = true;
    SystemPorting::LoseStage(DataManager::stage);
  }
  PanelBase::OnEnter();
  offer = OfferInEffect();

  showedTool.clear();
  for (int i = 0; i < 3; ++i) {
    const bool offered = offer.tool[i] >= 1;
    toolGo[i]->SetActive(offered);
    if (!offered) continue;
    showedTool.push_back(toolGo[i]);
    // The count badge belongs to the bought offer. An owned offer hides it, since using it takes
    // one unit of each tool.
    toolCountMark[i]->SetActive(!offer.useTool);
    if (!offer.useTool) toolCount[i]->SetText(std::to_string(offer.tool[i]));
  }
  // The layout depends on how many tools were collected in showedTool, so it comes after the loop.
  LayOutSlots();

  if (priceText) priceText->SetText(std::to_string(offer.price));
  if (use) use->SetActive(offer.useTool);
  if (buy) buy->SetActive(!offer.useTool);

  // Calls left from an earlier entry are dropped first, or the timer would tick more than once a
  // second after the panel is entered again.
  CancelInvokes();
  InvokeRepeating(0, 1, [this] { ShowSpinTimer(); });
  ShowSpinStatus();
  if (tipMask) tipMask->SetActive(false);
}

// An entry with three slots puts them back where they were made, after an entry with fewer moved them.
void PanelContinue::LayOutSlots() {
  // The places are recorded once, before the first move. Recording them on a later entry would
  // take shifted slots for the original layout.
  if (slotHome_.empty()) {
    for (const Ref<Node>& slot : toolGo) slotHome_.push_back({slot->LocalPosition(), slot->LocalScale()});
  }
  for (std::size_t i = 0; i < toolGo.size(); ++i) {
    toolGo[i]->SetLocalPosition(slotHome_[i].position);
    toolGo[i]->SetLocalScale(slotHome_[i].scale);
  }
  // One or two offered tools are enlarged and centred by fixed places. If only tools 0 and 2 are
  // offered, showedTool holds those two, and tool 2 takes the second place.
  if (showedTool.size() == 1) {
    showedTool[0]->SetLocalScale(kSlotScale);
    showedTool[0]->SetLocalPosition(kOneSlot);
  } else if (showedTool.size() == 2) {
    for (int i = 0; i < 2; ++i) {
      showedTool[i]->SetLocalScale(kSlotScale);
      showedTool[i]->SetLocalPosition(kTwoSlots[i]);
    }
  }
}

void PanelContinue::ShowSpinStatus() {
  // A true status means the tool is still locked, so the wheel can be entered only once tool 1 is
  // unlocked. The slot's graphics are greyed to match, inactive ones included.
  canEnterSpin = !DataManager::GetToolStatus(kWand);
  if (!spinSlot) return;
  for (Graphic* each : spinSlot->GetAllInChildren<Graphic>(true))
    each->color = canEnterSpin ? kWhite : kGreyed;
}

void PanelContinue::ShowSpinTimer() {
  if (!timeText) return;
  timeText->node().SetActive(true);
  // A free spin already granted leaves the text as it is. Otherwise the time left is counted from
  // SpinSecond: 3540 shows "00:01:00", and from 3600 on the text stays at zero and CanSpin is set.
  if (Prefs::GetInt("FreeSpin") != 0) return;
  int counted = Prefs::GetInt("SpinSecond");
  if (counted >= kFreeSpinSeconds) {
    Prefs::SetInt("CanSpin", 1);
    counted = kFreeSpinSeconds;
  }
  timeText->SetText(Clock(kFreeSpinSeconds - counted));
}

void PanelContinue::Spin() {
  if (!canEnterSpin) return;
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::Spin);
}

void PanelContinue::Use() {
  // The panel leaves the stack as it goes, so that the board takes taps again once the tools are in.
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
  if (GameManager::instance) GameManager::instance->StartRoutine(UseTools(*GameManager::instance, offer));
}

void PanelContinue::Buy() {
  // Without enough coins the shop opens on top and this panel stays below, with its offer
  // unchanged. A balance equal to the price is enough.
  if (DataManager::GetGoldCount() < offer.price) {
    if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
    CoreSignals::hideBannerRectangle.Emit();
    return;
  }
  PanelBase::OnExit();
  if (PanelManager::instance) PanelManager::instance->panelStack.clear();
  if (!GameManager::instance) return;
  // Touches are stopped before the routine starts, because the bought tools arrive only after its
  // delay and the board is already uncovered.
  GameManager::instance->canTouch = false;
  GameManager::instance->StartRoutine(BuyTools(*GameManager::instance, offer));
}

void PanelContinue::Fail() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
  PlayerData::current.AddStamina(-1);
  GoHomeFromLevel();
}

void PanelContinue::ShowTip() {
  if (!tipSlot || !tipMask) return;
  tipSlot->SetLocalPosition(kTipFrom);
  TweenLocalMove(*tipSlot, kTipTo, kTipTime).Ease(Ease::OutBack);
  tipMask->SetActive(true);
  // Only gold cards still on the table count, empty entries are skipped, and without a running
  // game the reminder is written for zero.
  int gold = 0;
  if (GameManager::instance) {
    for (const auto& card : GameManager::instance->tableCardList) {
      if (card && card->isGold) ++gold;
    }
  }
  if (tipText) tipText->SetText(ResultTexts::GoldCardReminder(gold));
}

void PanelContinue::OnExit() {
  PanelBase::OnExit();
  // The prizes last for one opening, so they are cleared as the panel leaves.
  spinBonus.fill(0);
}

}  // namespace tavik
