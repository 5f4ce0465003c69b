// The card scene's coin shop and its two grant toasts.

#include <fmt/format.h>

#include "core/panels/panel_type.h"
#include "economy/older/gold_shop_packs.h"
#include "economy/older/offer_texts.h"
#include "economy/older/panel_gold_shop.h"
#include "economy/shop/store_goods.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

constexpr Vec2 kRowSize = {600, 100};
// Rows are 100 high, so this leaves 6 between them.
constexpr float kRowStep = 106;
// The item number that the first purchase row passes to the shop's Buy.
constexpr int kFirstPurchaseItem = 14;
constexpr float kSmallestExtraFont = 16;

Node& AddPanelBody(Node& panelManager, PanelType type) {
  return OlderPanelKit::AddPanelBody(panelManager, std::string(PanelTypeName(type)));
}

// Puts one separator before the last three digits and pads them with zeros: 12050 gives "12,050",
// not "12,50".
std::string Amount(int coins) {
  return fmt::format("{},{:03}", coins / 1000, coins % 1000);
}

/// What a pack gives besides its coins, in each language.
LanguageTexts PackExtras(const StoreGoods& goods) {
  LanguageTexts extras;
  for (int language = 0; language < kLanguageCount; ++language) {
    std::string& extra = extras[language];
    // With several tools the text is fixed and their counts are not read; with one tool its count
    // goes into the text. A pack therefore needs at least one tool.
    extra = goods.tools.size() > 1
                ? OfferTexts::kAllBoostersTwice[language]
                : fmt::format(fmt::runtime(OfferTexts::kBoosters[language]), goods.tools.at(0).count);
    // The pattern depends on the language, so fmt can check it only at run time. Each translation
    // must have a placeholder that fits the number.
    if (goods.lives > 0) extra += fmt::format(fmt::runtime(OfferTexts::kAndLives[language]), goods.lives);
  }
  return extras;
}

Node& AddRow(Node& parent, const std::string& name, const char* look, float y) {
  return Kit::AddImage(parent, name, look, {0, y}, kRowSize).node();
}

// The row has two click targets: the piggy picture opens the bank, and the price button buys it.
// The price and the saved amount are texts that the shop keeps.
void AddPiggyStrip(Node& window, PanelGoldShop& shop, float y) {
  Node& row = AddRow(window, "PiggyBank", "shop/row", y);
  Image& piggy = Kit::AddImage(row, "Piggy", "shop/piggy", {-230, 4}, {110, 88});
  piggy.preserveAspect = true;
  piggy.node().Add<Button>().onClick.Connect(&shop, [&shop] { shop.OpenPiggyBank(); });  // what the bank is
  Kit::AddLanguageLabel(row, "Caption", OfferTexts::kPiggyBank, {-75, 22}, {200, 40}, 28);
  shop.piggyBankGoldCountText =
      Kit::AddHeading(row, "Saved", "0", {-75, -20}, {200, 44}, 38, Kit::Tone::Orange);
  Button* buy = nullptr;
  shop.piggybankPriceText = EconomyKit::AddPriceButton(row, buy, {185, 0}, {170, 80});
  buy->onClick.Connect(&shop, [&shop] { shop.BuyPiggyBank(); });
  shop.piggyBankButtonImage = buy->node().Get<Image>();
  // Two lists in the same order, orange first and green second, for the button and its colour.
  // Reordering one without the other would mix the looks.
  shop.piggyBankButtonSprite = {Sprites::Get("ui/button_orange"), Sprites::Get("ui/button_green")};
  shop.color = {Rgb(0xb0600a), Rgb(0x2a7a24)};
  shop.buttonAni.push_back(buy->node());
  shop.piggyBankGo = row;
  // Hidden from the start, like the first purchase and big gift rows; the coin packs below are
  // left visible.
  row.SetActive(false);
}

void AddFirstPurchase(Node& window, PanelGoldShop& shop, float y) {
  Node& row = AddRow(window, "FirstPurchase", "shop/row_gold", y);
  Kit::AddImage(row, "Chest", "shop/chest", {-230, 4}, {100, 92}).preserveAspect = true;
  Kit::AddLanguageLabel(row, "Caption", OfferTexts::kFirstPurchase, {-20, 0}, {260, 80}, 28);
  Button& buy =
      OlderPanelKit::AddLanguageButton(row, "Buy", OfferTexts::kGet, Kit::Tone::Green, {185, 0}, {170, 80});
  buy.onClick.Connect(&shop, [&shop] { shop.Buy(kFirstPurchaseItem); });
  shop.firstGo = row;
  row.SetActive(false);
}

void AddBigGift(Node& window, PanelGoldShop& shop, float y) {
  Node& row = AddRow(window, "BigGift", "shop/row_gold", y);
  Kit::AddImage(row, "Gift", "ui/gift", {-235, 4}, {96, 96});
  // Icons run from x = -150 to 70, so the last one ends at 93, just short of the button's left
  // edge at 100.
  for (int tool = 0; tool < 6; ++tool) {
    Node& icon = Kit::AddImage(row, fmt::format("Tool{}", tool), fmt::format("ui/tool_{}", tool),
                               {-150.0f + 44 * tool, 10}, {46, 46})
                     .node();
    icon.Get<Image>()->preserveAspect = true;
    // Added in tool order, so an entry's index is the tool's number.
    shop.giftToolCountText.push_back(Kit::AddHeading(
        row, fmt::format("Count{}", tool), "x1", {-150.0f + 44 * tool, -32}, {46, 30}, 22, Kit::Tone::Blue));
  }
  Button& buy =
      OlderPanelKit::AddLanguageButton(row, "Buy", OfferTexts::kBuy, Kit::Tone::Green, {185, 0}, {170, 80});
  // No click is connected here, unlike in the other rows; the shop receives the button itself.
  shop.giftButton = buy;
  shop.gift = row;
  shop.scroll = window;
  row.SetActive(false);
  EconomyKit::AddTag(row, "", {-200, 50}, -6);
  // AddTag takes a single plain string and returns nothing, so the tag is made empty and its text
  // found by path. The path relies on the names "Tag" and "Text" set in AddTag.
  OlderPanelKit::Localize(*row.Find("Tag/Text")->Get<Text>(), OfferTexts::kBigGift);
}

// The pack number indexes both kGoldShopPacks and the shop's price texts, and is what the click
// sends to BuyCoinPack. Pack 4 stands out: gold row, largest pile and an entry in buttonAni.
void AddCoinPack(Node& window, PanelGoldShop& shop, int pack, float y) {
  const StoreGoods& goods = StoreGoodsOf(kGoldShopPacks[pack]);
  Node& row = AddRow(window, fmt::format("Pack{}", pack + 1), pack == 4 ? "shop/row_gold" : "shop/row", y);
  // Two packs share each picture: 0 and 1 give pile 1, 2 and 3 give pile 2, and 4 gives pile 3,
  // the highest allowed.
  const int pile = std::min(3, 1 + pack / 2);
  Kit::AddImage(row, "Coins", fmt::format("shop/coins_{}", pile), {-230, 2}, {120, 92}).preserveAspect = true;
  Kit::AddHeading(row, "Amount", Amount(goods.coins), {-75, 18}, {170, 48}, 40, Kit::Tone::Orange);
  // On one line between the coins and the price, smaller where a language needs more room.
  Text& extra = Kit::AddLanguageLabel(row, "Extra", PackExtras(goods), {-40, -26}, {260, 36}, 22);
  extra.wrap = false;
  extra.minFontSize = kSmallestExtraFont;
  Button* buy = nullptr;
  shop.coinpackPriceText[pack] = EconomyKit::AddPriceButton(row, buy, {185, 0}, {170, 80});
  // The number is copied into the handler, because the parameter is gone by the time of a click.
  // The shop is held by reference.
  buy->onClick.Connect(&shop, [&shop, pack] { shop.BuyCoinPack(pack); });
  // Joins the piggy bank's button, which is added first because BuildGoldShop builds that strip
  // before the packs.
  if (pack == 4) shop.buttonAni.push_back(buy->node());
}

void BuildGoldShop(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::GoldShop);
  // The component goes on the body's parent, not on the body, as for the two toasts below.
  auto& shop = body.Parent()->Add<PanelGoldShop>();
  const Kit::Window shown = Kit::AddWindow(body, "", {660, 1100}, {0, 20});
  // The window is made without a title, which is then set from the language table.
  OlderPanelKit::Localize(shown.title, OfferTexts::kCoinShop);
  Node& window = shown.node;
  Kit::AddCloseButton(window).onClick.Connect(&shop, [&shop] { shop.Exit(); });

  Node& sparkle = Kit::AddImage(window, "Sparkle", "ui/glow", {0, 500}, {560, 160}).node();
  shop.particle.push_back(sparkle);
  AddFirstPurchase(window, shop, 400);
  AddBigGift(window, shop, 400 - kRowStep);
  AddPiggyStrip(window, shop, 400 - 2 * kRowStep);
  // Places the packs from the highest number down: pack 4 at y = 400 - 318 = 82, and pack 0 at
  // -342. The three rows above keep their places even while hidden.
  for (int pack = 0; pack < 5; ++pack) AddCoinPack(window, shop, 4 - pack, 400 - kRowStep * (3 + pack));
}

void BuildGoldGet(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::GoldGet);
  auto& toast = body.Parent()->Add<PanelGoldGet>();
  Node& bar = Kit::AddImage(body, "Bar", "ui/toast", {0, 60}, {560, 170}).node();
  Kit::AddImage(bar, "Coin", "ui/coin", {-150, 4}, {96, 96});
  Kit::AddLanguageLabel(bar, "Caption", OfferTexts::kYouGot, {40, 34}, {260, 44}, 30).color = kWhite;
  toast.goldValueText = Kit::AddHeading(bar, "Value", "0", {40, -18}, {260, 60}, 54, Kit::Tone::Orange);
}

void BuildBonusGet(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::BonusGet);
  auto& toast = body.Parent()->Add<PanelBonusGet>();
  toast.toolLight = EconomyKit::AddRays(body, {0, 80}, 420);
  toast.toolImage = Kit::AddImage(body, "Bonus", "ui/tool_0", {0, 80});
  // The order matters to whoever indexes the list: the six tools come first, then hearts at 6 and
  // the infinite heart at 7.
  for (int tool = 0; tool < 6; ++tool)
    toast.toolSprite.push_back(Sprites::Get(fmt::format("ui/tool_{}", tool)));
  toast.toolSprite.push_back(Sprites::Get("shop/hearts"));
  toast.toolSprite.push_back(Sprites::Get("ui/heart_infinite"));
  OlderPanelKit::Localize(Kit::AddHeading(body, "Caption", "", {0, -120}, {400, 70}, 56, Kit::Tone::Orange),
                          OfferTexts::kBonus);
}

}  // namespace

void BuildEconomyPanels(Node& panelManager) {
  BuildGoldShop(panelManager);
  BuildGoldGet(panelManager);
  BuildBonusGet(panelManager);
}

}  // namespace tavik
