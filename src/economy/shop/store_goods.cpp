/*
 * Holds the table of what each product gives and carries out a grant from it. The table is built
 * once, and lookups hand out pointers and references into it. A grant changes the player's data
 * first, then saves, then shows the goods, and reports them last. Showing adds nothing to the
 * player: it sends events to the bar or opens the reward popup, whose coin and lives tiles send
 * their events as they land.
 */
#include "economy/shop/store_goods.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "economy/reward/popup_reward.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr int kCoinCountMilliseconds = 1000;
constexpr int kMostTilesInARow = 4;
constexpr float kTileSpacing = 1.5f;
constexpr float kNarrowTileSpacing = 1;
constexpr float kWidestRow = 4.5f;  // from the first tile to the last, in world units
constexpr const char* kArrivedText = "Your purchase has arrived: {}";

std::vector<StoreGoods> MakeCatalogue() {
  std::vector<StoreGoods> catalogue;
  // Returns the new entry so that a caller can adjust it, as the last two packs do. The reference
  // holds only until the next `emplace_back`, which may move the elements, so each entry is
  // finished before another is added.
  const auto coinPack = [&catalogue](const char* product, std::vector<StoreGoods::Units> tools, int coins,
                                     const char* analyticsEvent, const char* stepReport) -> StoreGoods& {
    StoreGoods& pack = catalogue.emplace_back();
    pack.product = product;
    pack.tools = std::move(tools);
    pack.coins = coins;
    pack.position = "PopupGoldShop";
    pack.analyticsEvent = analyticsEvent;
    pack.stepReport = stepReport;
    return pack;
  };
  coinPack("coinpackage1", {{3, 1}}, 5000, "iap_pack_1", "PopupGoldShop:");
  coinPack("coinpackage2", {{4, 2}}, 7500, "iap_pack_2", "PopupGoldShop:");
  coinPack("coinpackage3", {{5, 3}}, 15000, "iap_pack_3", "PopupGoldShop:");
  coinPack("coinpackage4", {{0, 10}}, 10000, "iap_pack_4", "PanelGoldShop:").lives = 5;
  coinPack("coinpackage5", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {StoreGoods::kUndo, 2}}, 20000,
           "iap_pack_5", "PanelGoldShop:")
      .position = "gold_shop";

  StoreGoods& piggy = catalogue.emplace_back();
  piggy.product = "piggybank";
  piggy.coins = 10000;
  piggy.coinItem = "free";
  piggy.shownAsReward = true;
  piggy.stepReport = "PanelGoldShop:";

  StoreGoods& noAds = catalogue.emplace_back();
  noAds.product = "removeads";
  noAds.owned = StoreOwned::NoAds;
  noAds.analyticsEvent = "iap_remove_ads";
  noAds.stepReport = "PopupRemoveAds:";

  StoreGoods& unlimited = catalogue.emplace_back();
  unlimited.product = "infinityheart";
  // In seconds: two hours here, while the starter pack's 86400 is a whole day.
  unlimited.unlimitedSeconds = 7200;
  unlimited.analyticsEvent = "iap_stamina_infinyti";
  unlimited.withStatus = true;
  unlimited.stepReport = "PopupStaminaStore:";

  StoreGoods& cooldown = catalogue.emplace_back();
  cooldown.product = "reduceheart";
  cooldown.owned = StoreOwned::FasterLives;
  cooldown.analyticsEvent = "reduce_stamina_cd";
  cooldown.withStatus = true;
  cooldown.stepReport = "PopupReduceEnergyCooldown:";

  StoreGoods& starter = catalogue.emplace_back();
  starter.product = "starterpack";
  starter.tools = {{0, 5}, {1, 5}, {3, 5}, {4, 5}, {5, 5}};
  starter.unlimitedSeconds = 86400;
  starter.owned = StoreOwned::StarterPack;
  starter.position = "PopupStarterPack";
  starter.analyticsEvent = "iap_starter_pack";
  starter.shownAsReward = true;
  starter.stepReport = "PopupStaterPack:";
  return catalogue;
}

// Switches on the lasting part of a purchase in memory only, so it has to run before the save in
// GrantStoreGoods. Each case assigns fixed values, so a second grant of the same product leaves
// the same state. Faster lives need two writes: the fill duration, a static of Stamina, and the
// flag in the player's data.
void Own(StoreOwned owned) {
  PlayerData& player = PlayerData::current;
  switch (owned) {
    case StoreOwned::Nothing:
      return;
    case StoreOwned::NoAds:
      player.noAds = true;
      return;
    case StoreOwned::FasterLives:
      Stamina::StaminaFillDuration = Stamina::kReducedFillDuration;
      player.tempData.buyStaminaCooldownReduce = true;
      return;
    case StoreOwned::StarterPack:
      player.purchasedStartPack = true;
      return;
  }
}

bool GivesUndo(const StoreGoods& goods) {
  return std::ranges::any_of(goods.tools,
                             [](StoreGoods::Units units) { return units.tool == StoreGoods::kUndo; });
}

// Sends the player's total as it stands when the tile lands, not the amount that was granted.
void CoinsLanded() {
  GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange,
                             CountUp{PlayerData::current.cointCount, kCoinCountMilliseconds});
}

void LivesLanded() {
  GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
}

// The bar counts what it shows on its own; the screen stays as it is.
void TellTheBar(const StoreGoods& goods) {
  // The player's data has changed by now, so the event carries the new total.
  if (goods.coins > 0) GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
  if (goods.GivesTools()) GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);
  if (goods.lives > 0 || goods.unlimitedSeconds > 0) LivesLanded();
  // The undo is one of `tools`, so a pack that holds it, such as "coinpackage5", raises both
  // ToolChange and UndoChange.
  if (GivesUndo(goods)) GlobalEvents().NotifyEvent(GlobalEventId::UndoChange);
}

bool HasTiles(const StoreGoods& goods) {
  return goods.coins > 0 || goods.unlimitedSeconds > 0 || goods.GivesTools();
}

// A tile for each of the goods, which tells the bar as it lands. Lives by the count have no tile.
void ShowAsReward(const StoreGoods& goods, const std::string& title) {
  // In the table this holds for "removeads" and "reduceheart", which only switch something on. An
  // empty reward popup would have nothing to show for them, so a toast names the product, by its
  // identifier if the grant has no title.
  if (!HasTiles(goods)) {
    if (goods.lives > 0) LivesLanded();
    ShowToast(fmt::format(kArrivedText, title.empty() ? goods.product : title));
    return;
  }
  const Ref<PopupReward> popup = PopupSystem::GetOpenBuilder()
                                     .SetType(PopupType::PopupReward)
                                     .SetCurrentPopupBehaviour(CurrentPopupBehaviour::Close)
                                     .Open<PopupReward>();
  // The goods are granted and saved before this point, so a popup that does not open takes none of
  // them away.
  if (!popup) {
    spdlog::warn("{} could not be opened: {} is shown on the bar at once",
                 PopupTypeName(PopupType::PopupReward), goods.product);
    if (goods.coins > 0) CoinsLanded();
    if (goods.lives > 0 || goods.unlimitedSeconds > 0) LivesLanded();
    return;
  }
  // Lives by the count are announced at once, unless a tile of unlimited lives follows, which
  // sends the same event when it lands.
  if (goods.lives > 0 && goods.unlimitedSeconds <= 0) LivesLanded();
  if (goods.coins > 0) {
    if (RewardItemController* coins = popup->Add(RewardType::CurrencyCoin, goods.coins))
      coins->CompleteAction = CoinsLanded;
  }
  if (goods.unlimitedSeconds > 0) {
    if (RewardItemController* lives = popup->Add(RewardType::CurrencyStaminaInf, goods.unlimitedSeconds))
      lives->CompleteAction = LivesLanded;
  }
  for (const StoreGoods::Units units : goods.tools) {
    // The undo's -1 is a marker among the tool numbers, so it gets its own reward type and does
    // not go through ToolReward.
    popup->Add(units.tool == StoreGoods::kUndo ? RewardType::ToolUndo : ToolReward(units.tool), units.count);
  }
  // A long row of tools draws its tiles closer, so that the row stays within the screen.
  const auto tiles = static_cast<float>(std::ssize(goods.tools));
  // Up to four tools keep 1.5, and four of them span 3 * 1.5 = 4.5, the widest row. Five would fit
  // at 4.5 / 4 = 1.125 but are held to 1; seven get 4.5 / 6 = 0.75. The division runs only above
  // four tiles, so its divisor cannot be zero.
  const float spacing =
      tiles > kMostTilesInARow ? std::min(kNarrowTileSpacing, kWidestRow / (tiles - 1)) : kTileSpacing;
  popup->Align(spacing, kTileSpacing);
}

}  // namespace

const std::vector<StoreGoods>& StoreCatalogue() {
  // Built on the first call and const from then on, so pointers and references to its entries stay
  // valid after the call that found them. The purchase callback of the coin store relies on this.
  static const std::vector<StoreGoods> catalogue = MakeCatalogue();
  return catalogue;
}

const StoreGoods* FindStoreGoods(std::string_view product) {
  const std::vector<StoreGoods>& catalogue = StoreCatalogue();
  // Compares the whole identifier, case included.
  const auto found = std::ranges::find(catalogue, product, &StoreGoods::product);
  return found == catalogue.end() ? nullptr : &*found;
}

// Throws `std::out_of_range` for an unknown product, so it suits identifiers fixed in the code.
// Use FindStoreGoods where the product may be unknown.
const StoreGoods& StoreGoodsOf(std::string_view product) {
  const StoreGoods* goods = FindStoreGoods(product);
  if (!goods) throw std::out_of_range("The store sells no product " + std::string(product));
  return *goods;
}

void GrantStoreGoods(const StoreGoods& goods, const StoreGrant& grant) {
  PlayerData& player = PlayerData::current;
  // The grant's own position wins: the coin store passes "popupGoldShop", which replaces the
  // table's "PopupGoldShop". A reference is enough, as even a default `grant` lives until this
  // call returns.
  const std::string& position = grant.position.empty() ? goods.position : grant.position;
  if (!grant.test) Own(goods.owned);
  for (const StoreGoods::Units units : goods.tools) {
    if (units.tool == StoreGoods::kUndo) {
      DataManager::ChangeUnDoCount(units.count, position);
    } else {
      DataManager::ChangeToolCount(units.tool, units.count, position);
    }
  }
  // Amounts of zero are skipped, so a product without coins or lives makes no call for them.
  if (goods.coins > 0) player.AddCoin(goods.coins, position, goods.coinItem, true);
  if (goods.lives > 0) player.AddStamina(goods.lives);
  if (goods.unlimitedSeconds > 0) player.stamina.AddInfinity(goods.unlimitedSeconds);
  // Saved before anything is shown or reported, so an interruption during the reward popup comes
  // after the save.
  SerializeEventHandler::SaveData();

  if (goods.shownAsReward || grant.asReward) {
    ShowAsReward(goods, grant.title);
  } else {
    TellTheBar(goods);
  }
  // "piggybank" has no event name in the table, so it sends nothing here but still makes its step
  // report below.
  if (!goods.analyticsEvent.empty()) {
    LogAnalyticsEvent(goods.analyticsEvent,
                      goods.withStatus ? EventParameters{{"status", "true"}} : EventParameters{});
  }
  if (!grant.test)
    ReportPurchase(grant.stepReport.empty() ? goods.stepReport : grant.stepReport, goods.product);
}

}  // namespace tavik
