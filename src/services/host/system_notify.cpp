/*
 * Takes the host's queued messages each frame and turns them into video availability, a gift panel
 * or purchased goods. A purchase code is parsed, Grant hands out the goods and records in
 * HostPurchaseResult what the panels should present, and then the gift window opens if the code
 * calls for it. Listeners are told next and the player data is saved last.
 */
#include "services/host/system_notify.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <optional>

#include "core/panels/panel_manager.h"
#include "core/player/serialize_event_handler.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/older_offers.h"
#include "engine/assets/prefs.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

constexpr const char* kBigGiftsKey = "IsBigGiftBought";
constexpr int kLivesInAPack = 5;
constexpr int kFirstPurchaseCoins = 15;

std::optional<int> ParseCode(const std::string& text) {
  int code = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, code);
  // The whole text must be a number: "12a" stops early, and "", "+5", " 5" or a value too large
  // for int are rejected as well.
  if (error == std::errc() && stop == end) return code;

  spdlog::error("The host's message is no number: {}", text);
  return std::nullopt;
}

void Enter(PanelType type) {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

void GrantCoins(int count) {
  DataManager::ChangeGoldCount(count, "DataManager", "free", false);
}

void GrantTool(int tool, int count) {
  DataManager::ChangeToolCount(tool, count, "systemnoti");
}

void GrantEachTool(int count) {
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) GrantTool(tool, count);
}

void GrantCoinPack(int code) {
  // Code 1 reads entry 0. The sale offer, code 6, comes through here too and reads entry 5, so the
  // table needs at least six entries.
  HostPurchaseResult::goldValue = DataManager::goldShopValue.at(code - kFirstCoinPack);
  GrantCoins(HostPurchaseResult::goldValue);
}

// The window is a day long, so a shorter one is dated back.
void GrantUnlimitedLives(int hours) {
  DayStamp start = DayStamp::Now();
  // Six hours dates the start back by 18, leaving 6 of the 24. The hour can drop below zero: 10
  // becomes -8.
  start.hour -= 24 - hours;
  start.Save("UnLimitLife_");
}

bool GrantBigGift(int code) {
  // The number of big gifts bought so far picks the reward, not the code: the third purchase reads
  // entry 2 whichever code came. The code only decides the extra lives. Past the end of the gold
  // table nothing is granted, and giftToolValue must be as long as that table.
  const int bought = Prefs::GetInt(kBigGiftsKey);
  if (bought < 0 || bought >= std::ssize(DataManager::giftGoldValue)) return false;

  GrantCoins(DataManager::giftGoldValue[bought]);
  HostPurchaseResult::bonusType = 0;
  GrantEachTool(DataManager::giftToolValue[bought]);
  DataManager::ChangeUnDoCount(DataManager::giftToolValue[bought], "gift_bought");
  Prefs::SetInt(kBigGiftsKey, bought + 1);

  if (code == kBigGiftWithSixHours) GrantUnlimitedLives(6);
  if (code == kBigGiftWithTwelveHours) GrantUnlimitedLives(12);
  return true;
}

// False when the code has no goods to give.
bool Grant(int code) {
  if (code < kFirstCoinPack) return false;

  // The order of the tests matters, since each upper bound relies on the earlier branches having
  // taken the lower codes: 3 is a coin pack, 6 the sale offer, 9 a big gift.
  if (code < kSaleOffer) {
    GrantCoinPack(code);
    Enter(PanelType::GoldGet);
  } else if (code == kSaleOffer) {
    GrantCoinPack(code);
    GrantTool(0, 2);
    Enter(PanelType::SaleOffBonus);
  } else if (code < kPiggyBank) {
    return GrantBigGift(code);
  } else if (code == kPiggyBank) {
    Enter(PanelType::PiggyBankBonus);
  } else if (code == kFirstPurchasePack) {
    Prefs::SetInt("IsFirstGoBought", 1);
    GrantCoins(kFirstPurchaseCoins);
    DataManager::ChangeStrengthCount(kLivesInAPack);
    GrantTool(0, 1);
    HostPurchaseResult::bonusType = 1;
  } else if (code == kBallCatGift) {
    HostPurchaseResult::bonusType = 2;
    GrantEachTool(2);
    DataManager::ChangeStrengthCount(kLivesInAPack);
  } else if (code <= kLastJokerPack) {
    HostPurchaseResult::bonusType = 3;
    // Codes 16 to 18 become joker types 0 to 2.
    HostPurchaseResult::jokerBonusType = code - kFirstJokerPack;
    PanelGiftBonusGet::GrantJokerPack(HostPurchaseResult::jokerBonusType);
  }
  return true;
}

/// The gifts, the first purchase, the ball-cat gift and the joker packs are shown by the gift window.
bool ShowsGiftResult(int code) {
  // Covers 7 to 12 and 14 to 18. The piggy bank, 13, is left out because Grant opens its own
  // panel.
  return (code >= kFirstBigGift && code < kPiggyBank) || (code > kPiggyBank && code <= kLastJokerPack);
}

void ShowGiftResult() {
  // If the manager, the node or its panel is absent, no window opens, but the caller still
  // announces and saves the purchase.
  Node* node = PanelManager::instance ? PanelManager::instance->node().Find("PanelGiftBonusGet") : nullptr;
  if (PanelBase* panel = node ? node->Get<PanelBase>() : nullptr) PanelManager::instance->EnterPanel(*panel);
}

}  // namespace

void SystemNotify::notifyVideoReady(const std::string& param) {
  if (!param.empty()) {
    // Only 1 means ready; another number clears the flag. An empty or unreadable text keeps the
    // last state, and the icons are refreshed either way.
    if (const auto code = ParseCode(param)) isVideoReady = *code == 1;
  }
  RefreshGifts();
}

void SystemNotify::addGold(const std::string&) {
  Enter(PanelType::GiftBonus);
}

void SystemNotify::notifyItemBought(const std::string& result) {
  const std::optional<int> code = ParseCode(result);
  if (!code) return;
  if (!Grant(*code)) return spdlog::error("There are no goods for the host's purchase code {}", *code);
  if (ShowsGiftResult(*code)) ShowGiftResult();

  // Listeners run before the save, so what they change in the player data can be saved with the
  // purchase.
  OnBought.Emit();
  SerializeEventHandler::SaveData();
}

void SystemNotify::Start() {
  if (DataManager::isTest) isVideoReady = true;
  // The flag is static, so a newly started component shows the icons according to an answer that
  // an earlier one received.
  RefreshGifts();
}

void SystemNotify::Update() {
  // Empties the queue in one frame, handling messages in the order the host object returns them.
  while (const auto message = CurrentServices().host->TakeMessage()) {
    if (message->method == "notifyVideoReady") {
      notifyVideoReady(message->argument);
    } else if (message->method == "addGold") {
      addGold(message->argument);
    } else if (message->method == "notifyItemBought") {
      notifyItemBought(message->argument);
    } else {
      spdlog::error("The host's message {} is unknown", message->method);
    }
  }
}

void SystemNotify::RefreshGifts() {
  for (const Ref<Node>& icon : gift) icon->SetActive(isVideoReady);
}

}  // namespace tavik
