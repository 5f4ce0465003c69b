/*
 * Builds three purchase popups: the coin store, the starter pack and the offer of shorter waits
 * for lives. Each builder puts a component on the popup's node, lays out the window, and connects
 * the close and price buttons to that component's methods. The component also gets hold of the
 * price texts. In the first two popups the amounts of goods come from StoreGoodsOf, so a change of
 * a pack's contents shows up without touching the layout.
 */
#include <fmt/format.h>

#include "economy/reward/reward_type.h"
#include "economy/shop/coin_packs.h"
#include "economy/shop/popup_gold_shop.h"
#include "economy/shop/popup_reduce_energy_cooldown.h"
#include "economy/shop/popup_stater_pack.h"
#include "economy/shop/store_goods.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"

namespace tavik {
namespace {

// Rows are 172 high, so this step leaves 18 between them.
constexpr float kRowGap = 190;

// Sets one comma and pads the rest to three digits: 12050 splits into 12 and 50 and gives
// "12,050", while 999 stays "999". It suits amounts below a million, as no second comma is set.
std::string Thousands(int value) {
  return value >= 1000 ? fmt::format("{},{:03}", value / 1000, value % 1000) : std::to_string(value);
}

void AddPackRow(Node& window, PopupGoldShop& store, int pack, float y) {
  const StoreGoods& goods = StoreGoodsOf(kCoinStorePacks[pack]);
  // Only the first tool of a pack is shown, and at(0) requires that there is one.
  const StoreGoods::Units bonusTool = goods.tools.at(0);
  const char* look = pack == 2 ? "shop/row_gold" : "shop/row";
  Node& row = Kit::AddImage(window, fmt::format("Pack{}", pack + 1), look, {0, y}, {560, 172}).node();
  Kit::AddImage(row, "Coins", fmt::format("shop/coins_{}", pack + 1), {-190, 4}, {160, 124}).preserveAspect =
      true;
  Kit::AddHeading(row, "Amount", Thousands(goods.coins), {-10, 28}, {200, 56}, 46, Kit::Tone::Orange);

  Node& bonus =
      Kit::AddImage(row, "Tool", fmt::format("ui/tool_{}", bonusTool.tool), {-50, -40}, {64, 64}).node();
  bonus.Get<Image>()->preserveAspect = true;
  Kit::AddBadge(bonus, fmt::format("x{}", bonusTool.count), {28, -22});
  Kit::AddLabel(row, "Extra", "bonus", {40, -42}, {110, 40}, 26);

  // AddPriceButton sets buy through its argument and returns the price text, so the handler can be
  // connected only after that call.
  Button* buy = nullptr;
  store.pricePackText[pack] = EconomyKit::AddPriceButton(row, buy, {165, 0}, {190, 96});
  // The pack number is copied, because the parameter is gone when the button is tapped.
  buy->onClick.Connect(&store, [&store, pack] { store.BuyCoinPack(pack); });
  if (pack == 2) EconomyKit::AddTag(row, "Best value", {-150, 78}, -6);
}

}  // namespace

void BuildCoinStore(Node& node) {
  node.Add<CanvasGroup>();
  auto& store = node.Add<PopupGoldShop>();
  const Kit::Window window = Kit::AddWindow(node, "Coin Store", {640, 860}, {0, 40});
  Kit::AddCloseButton(window.node).onClick.Connect(&store, [&store] { store.CloseInternal(); });
  Kit::AddLabel(window.node, "Lead", "Coins buy boosters, lives and every piece of your home.", {0, 290},
                {540, 80}, 30);
  // The rows come to y 120, -70 and -260. The same number picks the goods, the price text and the
  // pack to buy, so the three must keep one order.
  for (int pack = 0; pack < 3; ++pack) AddPackRow(window.node, store, pack, 120 - kRowGap * pack);
  Kit::AddLabel(window.node, "Note", "Purchases are kept with your game.", {0, -370}, {520, 40}, 24).color.a =
      0.7f;
}

void BuildStarterPack(Node& node) {
  node.Add<CanvasGroup>();
  auto& pack = node.Add<PopupStaterPack>();
  const Kit::Window window = Kit::AddWindow(node, "Starter Pack", {640, 820}, {0, 40});
  Kit::AddCloseButton(window.node).onClick.Connect(&pack, [&pack] { pack.CloseInternal(); });

  EconomyKit::AddRays(window.node, {0, 200}, 380);
  Kit::AddImage(window.node, "Chest", "shop/chest", {0, 190}, {230, 210}).preserveAspect = true;
  EconomyKit::AddTag(window.node, "Once only", {170, 262}, 10);

  const StoreGoods& starter = StoreGoodsOf(IAPPackageId::starterPack);
  Node& goods = Kit::AddImage(window.node, "Goods", "ui/inset", {0, -50}, {560, 250}).node();
  Node& lives = Kit::AddImage(goods, "Lives", "ui/heart_infinite", {-200, 40}, {96, 96}).node();
  lives.Get<Image>()->preserveAspect = true;
  Kit::AddHeading(goods, "LivesTime",
                  RewardCountText(RewardType::CurrencyStaminaInf, starter.unlimitedSeconds), {-200, -42},
                  {120, 46}, 38, Kit::Tone::Rose);
  Kit::AddLabel(goods, "LivesText", "unlimited lives", {-200, -82}, {170, 36}, 22);
  int slot = 0;
  for (const auto [tool, units] : starter.tools) {
    // Three tools fit the upper row at x -60, 35 and 130. The next go to the lower row, moved
    // right by 48, about half a step, so that slots 3 and 4 stand at -12 and 83, between the ones
    // above. There is room for six: a seventh tool would land on the fourth.
    const Vec2 at = {-60.0f + 95 * static_cast<float>(slot % 3), slot < 3 ? 52.0f : -52.0f};
    const Vec2 place = slot < 3 ? at : Vec2{at.x + 48, at.y};
    Node& icon =
        Kit::AddImage(goods, fmt::format("Tool{}", tool), fmt::format("ui/tool_{}", tool), place, {78, 78})
            .node();
    icon.Get<Image>()->preserveAspect = true;
    Kit::AddBadge(icon, fmt::format("x{}", units), {30, -28});
    ++slot;
  }

  Button* buy = nullptr;
  pack.priceText = EconomyKit::AddPriceButton(window.node, buy, {0, -270}, {300, 108});
  buy->onClick.Connect(&pack, [&pack] { pack.PurchaseClick(); });
}

void BuildCooldownOffer(Node& node) {
  node.Add<CanvasGroup>();
  auto& offer = node.Add<PopupReduceEnergyCooldown>();
  const Kit::Window window = Kit::AddWindow(node, "Quicker Lives", {620, 720}, {0, 40});
  Kit::AddCloseButton(window.node).onClick.Connect(&offer, [&offer] { offer.CloseInternal(); });

  EconomyKit::AddRays(window.node, {0, 150}, 340);
  Kit::AddImage(window.node, "Hourglass", "shop/hourglass", {0, 150}, {150, 180}).preserveAspect = true;
  Node& compare = Kit::AddImage(window.node, "Compare", "ui/inset", {0, -60}, {520, 150}).node();
  // Both times are fixed texts, read from no setting, so a change of the real waiting times has to
  // be made here as well.
  Kit::AddHeading(compare, "Before", "20:00", {-150, 12}, {150, 50}, 40, Kit::Tone::Grey);
  Image& arrow = Kit::AddImage(compare, "Arrow", "ui/arrow", {0, 12}, {60, 60});
  arrow.preserveAspect = true;
  arrow.node().SetLocalAngles({0, 0, 90});
  Kit::AddHeading(compare, "After", "05:00", {150, 12}, {150, 50}, 40, Kit::Tone::Green);
  Kit::AddLabel(compare, "Text", "for each life, for good", {0, -44}, {440, 40}, 28);

  Button* buy = nullptr;
  offer.priceText = EconomyKit::AddPriceButton(window.node, buy, {0, -230}, {300, 108});
  buy->onClick.Connect(&offer, [&offer] { offer.Buy(); });
}

}  // namespace tavik
