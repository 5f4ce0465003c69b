// The card scene's older offers, what the host's purchases gave, and the lucky wheel.

#include <fmt/format.h>

#include "core/panels/panel_manager.h"
#include "core/panels/panel_type.h"
#include "core/store/data_manager.h"
#include "economy/older/offer_texts.h"
#include "economy/older/older_offers.h"
#include "economy/older/panel_spin.h"
#include "levelflow/older/older_texts.h"
#include "scenes/economy/older_offer_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

using OlderPanelKit::AddLanguageButton;
using OlderPanelKit::AddPanelBody;
using OlderPanelKit::AddPriceButton;
using OlderPanelKit::Localize;
namespace Texts = OfferTexts;

constexpr Vec2 kWindow{600, 720};

// The common start of the window panels here: a named body, the component on the body's parent, a
// titled window and a close button that calls Exit. The panel type must therefore have an Exit
// method. The window comes back through the pointer argument, for the caller to fill.
template <class Panel>
Panel& AddPanel(Node& panelManager, const std::string& name, const LanguageTexts& title, Node*& window,
                Vec2 size = kWindow) {
  Node& body = AddPanelBody(panelManager, name);
  auto& panel = body.Parent()->Add<Panel>();
  const Kit::Window shown = Kit::AddWindow(body, "", size, {0, 60});
  Localize(shown.title, title);
  // The window struct is local, but its node is a reference into the scene, so the address stays
  // valid after this function returns.
  window = &shown.node;
  Kit::AddCloseButton(*window).onClick.Connect(&panel, [&panel] { panel.Exit(); });
  return panel;
}

void AddRays(Node& parent, Vec2 at, float size) {
  Node& rays = Kit::AddImage(parent, "Rays", "ui/rays", at, Vec2(size)).node();
  rays.Get<Image>()->color = Color{1, 1, 1, 0.7f};
}

// Returns the number's text, which starts as "x0". Callers either give it to the panel to fill or
// set a fixed amount at once.
Text& AddAmount(Node& parent, const std::string& name, const std::string& icon, Vec2 at) {
  Node& pill = Kit::AddImage(parent, name, "ui/pill", at, {230, 70}).node();
  Kit::AddImage(pill, "Icon", icon, {-84, 2}, {62, 62}).preserveAspect = true;
  return Kit::AddHeading(pill, "Value", "x0", {26, 2}, {150, 54}, 40, Kit::Tone::Orange);
}

void BuildGift(Node& manager) {
  Node* window = nullptr;
  // AddVideoGiftIcon opens this panel by the name "Gift", so the two strings must agree.
  auto& gift = AddPanel<PanelGift>(manager, "Gift", Texts::kFreeGift, window, {560, 600});
  AddRays(*window, {0, 70}, 300);
  Kit::AddImage(*window, "Gift", "ui/gift", {0, 70}, {190, 190});
  Kit::AddLanguageLabel(*window, "Line", Texts::kWatchForCoin, {0, -70}, {460, 50}, 32);
  Button& watch = Kit::AddButton(*window, "Watch", "", Kit::Tone::Green, {0, -170}, {260, 100});
  Kit::AddImage(watch.node(), "Video", "ui/video", {0, 4}, {90, 70}).preserveAspect = true;
  watch.onClick.Connect(&gift, [&gift] { gift.Watch(); });
  gift.button = {watch.node()};
}

void BuildGiftBonus(Node& manager) {
  Node* window = nullptr;
  auto& bonus = AddPanel<PanelGiftBonus>(manager, "GiftBonus", Texts::kYourGift, window, {560, 560});
  AddRays(*window, {0, 60}, 300);
  Node& coin = Kit::AddImage(*window, "Coin", "ui/coin", {0, 60}, {150, 150}).node();
  Kit::AddHeading(*window, "Amount", "x1", {0, -50}, {200, 70}, 56, Kit::Tone::Orange);
  Button& collect = AddLanguageButton(*window, "Collect", Texts::kCollect, Kit::Tone::Green, {0, -160});
  collect.onClick.Connect(&bonus, [&bonus] { bonus.Collect(); });
  bonus.goldPos = coin;
  // Two bare boxes that mark positions and show nothing. They hang under the window's parent, so
  // their offsets are not measured from the window.
  bonus.goldPosLevel = Kit::AddBox(*window->Parent(), "CoinsOnMap", {250, 585}, {10, 10});
  bonus.goldPosPlay = Kit::AddBox(*window->Parent(), "CoinsInPlay", {250, 585}, {10, 10});
  // Makes a new coin under the given parent at each call. It captures nothing, so it can be called
  // long after this function has ended.
  bonus.gold = [](Node& parent) -> Node& {
    return Kit::AddImage(parent, "Flying", "ui/coin", {}, {70, 70}).node();
  };
  bonus.button = {collect.node()};
}

void BuildGiftBonusGet(Node& manager) {
  Node* window = nullptr;
  // This name keeps the "Panel" prefix that the other panels here leave out, so code that opens it
  // must use the full string.
  auto& got = AddPanel<PanelGiftBonusGet>(manager, "PanelGiftBonusGet", Texts::kYouGot, window);
  AddRays(*window, {0, 130}, 360);

  // The first of four contents that fill the same place in the window: big gift, first purchase,
  // cat gift and joker pack. The panel gets the root of each, and they overlap unless just one is
  // active.
  Node& gift = Kit::AddBox(*window, "BigGift", {0, 0}, {540, 600});
  Kit::AddImage(gift, "Gift", "ui/gift", {0, 150}, {150, 150});
  got.giftGoldText = AddAmount(gift, "Coins", "ui/coin", {0, 30});
  for (int tool = 0; tool < 6; ++tool) {
    // Lays six tools out in two rows of three. Tool 4, for example, has 4 % 3 - 1 = 0, so x is 0,
    // and falls in the lower row at -150.
    const Vec2 at{(tool % 3 - 1) * 160.0f, tool < 3 ? -70.0f : -150.0f};
    Node& tile = Kit::AddImage(gift, fmt::format("Tool{}", tool), "ui/tile", at, {90, 90}).node();
    Kit::AddImage(tile, "Icon", fmt::format("ui/tool_{}", tool), {0, 4}, {70, 70}).preserveAspect = true;
    // Added in tool order, so the panel can find a count by the tool's number.
    got.giftToolCountText.push_back(
        Kit::AddHeading(tile, "Count", "x1", {40, -34}, {70, 36}, 28, Kit::Tone::Blue));
  }
  got.giftGo = gift;

  Node& first = Kit::AddBox(*window, "FirstPurchase", {0, 0}, {540, 600});
  Kit::AddImage(first, "Chest", "ui/gift", {0, 150}, {150, 150});
  // These amounts are fixed text and the panel gets no handle to them, so they must be edited here
  // if the gift changes.
  AddAmount(first, "Coins", "ui/coin", {0, 30}).SetText("x15");
  AddAmount(first, "Lives", "ui/heart", {0, -60}).SetText("x5");
  AddAmount(first, "Joker", "ui/tool_0", {0, -150}).SetText("x1");
  got.firstGo = first;

  Node& cat = Kit::AddBox(*window, "BallCat", {0, 0}, {540, 600});
  Kit::AddImage(cat, "Cat", "offers/cat", {0, 140}, {170, 160}).preserveAspect = true;
  for (int tool = 0; tool < 6; ++tool) {
    // The same grid, placed higher. The rows are 90 apart, exactly a tile's height, so the tiles
    // touch.
    const Vec2 at{(tool % 3 - 1) * 160.0f, tool < 3 ? 10.0f : -80.0f};
    Node& tile = Kit::AddImage(cat, fmt::format("Tool{}", tool), "ui/tile", at, {90, 90}).node();
    Kit::AddImage(tile, "Icon", fmt::format("ui/tool_{}", tool), {0, 4}, {70, 70}).preserveAspect = true;
    Kit::AddHeading(tile, "Count", "x2", {40, -34}, {70, 36}, 28, Kit::Tone::Blue);
  }
  AddAmount(cat, "Lives", "ui/heart", {0, -170}).SetText("x5");
  got.ballcatGiftGo = cat;

  Node& joker = Kit::AddBox(*window, "JokerPack", {0, 0}, {540, 600});
  Kit::AddImage(joker, "Joker", "ui/tool_0", {0, 150}, {150, 150}).preserveAspect = true;
  // Coins first, then jokers, the same order as the pairs in jokerBonus.
  got.jokerText[0] = AddAmount(joker, "Coins", "ui/coin", {0, 20});
  got.jokerText[1] = AddAmount(joker, "Jokers", "ui/tool_0", {0, -70});
  got.jokerGiftGo = joker;
}

void BuildJokerPack(Node& manager) {
  Node* window = nullptr;
  auto& pack = AddPanel<PanelJokerPack>(manager, "JokerPack", Texts::kJokerPack, window, {600, 800});
  Node& clock = Kit::AddImage(*window, "Timer", "ui/pill", {0, 270}, {260, 64}).node();
  Kit::AddImage(clock, "Clock", "ui/clock", {-100, 2}, {56, 56});
  // The time shown here is just the starting text; the panel holds the label.
  pack.timeText = Kit::AddLabel(clock, "Time", "00:20:00", {24, 2}, {170, 44}, 32);
  // The rows are built from PanelGiftBonusGet's own table and count, so the offers shown here
  // follow any change to it.
  for (int i = 0; i < PanelGiftBonusGet::kJokerPacks; ++i) {
    // Rows are 150 apart and 130 high, which leaves 20 between them: pack 0 is at 150 and pack 1
    // at 0.
    const float y = 150.0f - 150 * i;
    Node& row = Kit::AddImage(*window, fmt::format("Pack{}", i), "ui/inset", {0, y}, {520, 130}).node();
    Kit::AddImage(row, "Joker", "ui/tool_0", {-200, 0}, {90, 90}).preserveAspect = true;
    // Each entry unpacks as coins, then jokers, although the row shows the jokers first.
    const auto [coins, jokers] = PanelGiftBonusGet::jokerBonus[i];
    Kit::AddHeading(row, "Jokers", fmt::format("x{}", jokers), {-120, 0}, {80, 50}, 36, Kit::Tone::Blue);
    Kit::AddImage(row, "Coin", "ui/coin", {-40, 0}, {56, 56});
    Kit::AddHeading(row, "Coins", fmt::format("x{}", coins), {30, 0}, {80, 50}, 36, Kit::Tone::Orange);
    Button& buy = AddLanguageButton(row, "Buy", Texts::kBuy, Kit::Tone::Green, {170, 0}, {160, 84});
    // The index is copied, because the loop variable has moved on by the time of a click.
    buy.onClick.Connect(&pack, [&pack, i] { pack.Buy(i); });
  }
}

void BuildBallCatGift(Node& manager) {
  Node* window = nullptr;
  auto& gift = AddPanel<PanelBallCatGift>(manager, "BallCatGift", Texts::kCatGift, window);
  Kit::AddImage(*window, "Cat", "offers/cat", {0, 160}, {210, 200}).preserveAspect = true;
  // The six tools and their "x2" counts appear again in the cat part of BuildGiftBonusGet. Both
  // are fixed text, so keep them equal.
  for (int tool = 0; tool < 6; ++tool) {
    const Vec2 at{(tool % 3 - 1) * 160.0f, tool < 3 ? 10.0f : -90.0f};
    Node& tile = Kit::AddImage(*window, fmt::format("Tool{}", tool), "ui/tile", at, {90, 90}).node();
    Kit::AddImage(tile, "Icon", fmt::format("ui/tool_{}", tool), {0, 4}, {70, 70}).preserveAspect = true;
    Kit::AddHeading(tile, "Count", "x2", {40, -34}, {70, 36}, 28, Kit::Tone::Blue);
  }
  Button& buy = AddLanguageButton(*window, "Buy", Texts::kBuy, Kit::Tone::Green, {0, -230});
  buy.onClick.Connect(&gift, [&gift] { gift.Buy(); });
  gift.button = {buy.node()};
}

void BuildPiggyBank(Node& manager) {
  Node* window = nullptr;
  auto& bank = AddPanel<PanelPiggyBank>(manager, "PiggyBank", Texts::kPiggyBank, window);
  Kit::AddImage(*window, "Piggy", "offers/piggy", {0, 150}, {240, 196});
  bank.goldCountText = AddAmount(*window, "Saved", "ui/coin", {0, 10});
  for (int i = 0; i < 3; ++i) {
    // The tips all lie at the same spot, so they are legible only if one is shown at a time. The
    // panel gets their nodes in tip order.
    bank.TextGo.push_back(
        Kit::AddLanguageLabel(*window, fmt::format("Tip{}", i), Texts::kPiggyTips[i], {0, -70}, {480, 50}, 30)
            .node());
  }
  // Localize returns the text it was given, so the node can be taken in the same expression.
  bank.fullText = Localize(Kit::AddHeading(*window, "Full", "", {150, 70}, {140, 60}, 44, Kit::Tone::Rose),
                           OlderTexts::kBankFull)
                      .node();
  Button& buy = AddLanguageButton(*window, "Buy", Texts::kBreak, Kit::Tone::Orange, {0, -190});
  buy.onClick.Connect(&bank, [&bank] { bank.Buy(); });
  bank.buttonImage = buy.node().Get<Image>();
  // Grey comes first and orange second, in both the sprites and the edge colours. The shop's piggy
  // strip has a different pair, orange then green.
  bank.buttonSprite = {Sprites::Get("ui/button_grey"), Sprites::Get("ui/button_orange")};
  bank.color = {Kit::EdgeOf(Kit::Tone::Grey), Kit::EdgeOf(Kit::Tone::Orange)};
  bank.button = {buy.node()};
}

void BuildPiggyBankBonus(Node& manager) {
  Node* window = nullptr;
  auto& bonus =
      AddPanel<PanelPiggyBankBonus>(manager, "PiggyBankBonus", Texts::kPiggyBank, window, {560, 600});
  AddRays(*window, {0, 90}, 320);
  Kit::AddImage(*window, "Piggy", "offers/piggy", {0, 90}, {220, 180});
  bonus.goldText = AddAmount(*window, "Coins", "ui/coin", {0, -40});
  Button& take = AddLanguageButton(*window, "Collect", Texts::kCollect, Kit::Tone::Green, {0, -170});
  // Collecting goes through GetBonus, while the window's close button, added by AddPanel, calls
  // Exit.
  take.onClick.Connect(&bonus, [&bonus] { bonus.GetBonus(); });
  bonus.button = {take.node()};
}

void BuildSaleOff(Node& manager) {
  Node* window = nullptr;
  auto& sale = AddPanel<PanelSaleOff>(manager, "SaleOff", Texts::kBigSale, window);
  AddRays(*window, {0, 140}, 340);
  Kit::AddImage(*window, "Coins", "ui/coin", {0, 150}, {170, 170});
  Node& tag = Kit::AddImage(*window, "Tag", "ui/tag", {170, 230}, {150, 80}).node();
  // The discount is fixed text, not worked out from any price.
  Kit::AddHeading(tag, "Off", "-50%", {0, 2}, {120, 50}, 36, Kit::Tone::Rose);
  sale.goldText = AddAmount(*window, "Coins", "ui/coin", {0, 0});
  // Fixed at two, and repeated in BuildSaleOffBonus; only the coin amount is handed to the panel.
  AddAmount(*window, "Jokers", "ui/tool_0", {0, -90}).SetText("x2");
  Button& buy = AddLanguageButton(*window, "Buy", Texts::kBuy, Kit::Tone::Green, {0, -220});
  buy.onClick.Connect(&sale, [&sale] { sale.Buy(); });
  sale.button = {buy.node()};
}

// Has no button of its own, so the close button from AddPanel is the one way out that is built
// here.
void BuildSaleOffBonus(Node& manager) {
  Node* window = nullptr;
  auto& bonus = AddPanel<PanelSaleOffBonus>(manager, "SaleOffBonus", Texts::kYouGot, window, {560, 560});
  AddRays(*window, {0, 100}, 320);
  Kit::AddImage(*window, "Coins", "ui/coin", {0, 100}, {150, 150});
  bonus.goldText = AddAmount(*window, "Coins", "ui/coin", {0, -30});
  AddAmount(*window, "Jokers", "ui/tool_0", {0, -120}).SetText("x2");
}

// The wheel has no window, so it does not use AddPanel. The ribbon title and the close button are
// made by hand, while the component still goes on the body's parent.
void BuildSpin(Node& manager) {
  Node& body = AddPanelBody(manager, "Spin");
  auto& spin = body.Parent()->Add<PanelSpin>();
  Node& stage = Kit::AddBox(body, "Stage", {0, 60}, {700, 1000});
  Localize(Kit::AddRibbon(stage, "", {0, 530}, 480), Texts::kLuckyWheel);
  // Two layers of rays with the same place and size, kept in a list for the panel.
  for (int i = 0; i < 2; ++i) {
    spin.light.push_back(
        Kit::AddImage(stage, fmt::format("Light{}", i), "ui/rays", {0, 110}, {720, 720}).node());
  }
  spin.spinBg = Kit::AddImage(stage, "Wheel", "offers/wheel", {0, 110}, {580, 580}).node();
  spin.pointer = Kit::AddImage(stage, "Pointer", "offers/pointer", {0, 410}, {80, 110}).node();
  spin.pointer->SetLocalAngles({0, 0, 0});

  Button& stop = Kit::AddButton(stage, "Stop", "", Kit::Tone::Green, {0, -280}, {300, 110});
  // The button is named "Stop", but its click calls Spin.
  stop.onClick.Connect(&spin, [&spin] { spin.Spin(); });
  spin.stopButton = stop.node();
  // The first of three captions stacked on one button: free spin, price in coins and spin again.
  // The panel holds a node for each, since they would cover one another if shown together.
  spin.textStop = Localize(Kit::AddHeading(stop.node(), "Free", "", {0, 4}, {250, 70}, 44, Kit::Tone::Green),
                           Texts::kFreeSpin)
                      .node();
  Node& paid = Kit::AddBox(stop.node(), "Paid", {0, 4}, {250, 80});
  Kit::AddImage(paid, "Coin", "ui/coin", {-60, 0}, {56, 56});
  // The price is turned into text while building, so a later change to spinPrice does not reach
  // this label by itself.
  Kit::AddHeading(paid, "Price", std::to_string(DataManager::spinPrice), {30, 0}, {120, 64}, 48,
                  Kit::Tone::Green);
  spin.textStopGold = paid;
  spin.textPlayOn =
      Localize(Kit::AddHeading(stop.node(), "Again", "", {0, 4}, {250, 70}, 40, Kit::Tone::Green),
               Texts::kSpinAgain)
          .node();

  Image& exit = Kit::AddImage(stage, "Close", "ui/close", {300, 520});
  exit.node().Add<Button>().onClick.Connect(&spin, [&spin] { spin.Exit(); });
  spin.exitButton = exit;

  // Centred on the wheel, at the same y = 110, and hidden until the panel turns it on.
  Image& mask = Kit::AddImage(stage, "Prize", "ui/toast", {0, 110}, {300, 220});
  spin.mask = mask.node();
  spin.toolImage = Kit::AddImage(mask.node(), "Tool", "ui/tool_0", {0, 10});
  // One picture for each sector, by sector index, so the order must match the wheel's art. The
  // list has eight names: a smaller kSectorCount would not compile, and a larger one would leave
  // null names for Sprites::Get.
  const char* prizes[PanelSpin::kSectorCount] = {"ui/tool_2", "ui/tool_0", "ui/tool_1", "ui/tool_0",
                                                 "ui/tool_0", "ui/tool_0", "ui/tool_2", "ui/tool_0"};
  for (int i = 0; i < PanelSpin::kSectorCount; ++i) spin.toolSprite[i] = Sprites::Get(prizes[i]);
  mask.node().SetActive(false);

  // A fully transparent sheet over the body, not just the stage. It starts off, since while active
  // it would lie over the wheel's buttons.
  Image& blocker = Kit::AddSheet(body, "ClickMask", Color{0, 0, 0, 0});
  spin.clickMask = blocker.node();
  blocker.node().SetActive(false);
}

constexpr Vec2 kVideoGiftBelow{0, -212};  // under the ball-cat gift, in its own scale
constexpr Vec2 kVideoGiftAlone{-60, -540};

}  // namespace

// Adds the icon that opens the "Gift" panel and returns it hidden, so the caller decides when it
// shows. It hangs below the cat gift's icon if the canvas has one, and otherwise stands alone on
// the canvas.
Node& AddVideoGiftIcon(Node& levelCanvas) {
  Node* ballCat = levelCanvas.Find("Icons/Gifts/BallCatGift");
  Node& holder = ballCat ? *ballCat : levelCanvas;
  Button& icon = Kit::AddRoundButton(holder, "VideoGift", "plus", Kit::Tone::Green, kVideoGiftBelow);
  if (!ballCat) {
    // Without the cat gift, the place is measured from the canvas's corner: 60 inwards and 540
    // down.
    icon.node().SetAnchor({1, 1});
    icon.node().SetAnchoredPosition(kVideoGiftAlone);
  }
  // The round button is made with a plus sign, which is swapped for the video picture. Its "Glyph"
  // child must exist, as it is not checked.
  icon.node().Find("Glyph")->Get<Image>()->sprite = Sprites::Get("ui/video");
  icon.onClick.Connect([] {
    // The manager is looked up at each click, not when the icon is built, so a click without one
    // does nothing.
    if (PanelManager::instance) PanelManager::instance->EnterPanel("Gift");
  });
  icon.node().SetActive(false);
  return icon.node();
}

// A panel exists only if its builder is called here, so a new one must be added to this list.
void BuildOlderOfferPanels(Node& panelManager) {
  BuildGift(panelManager);
  BuildGiftBonus(panelManager);
  BuildGiftBonusGet(panelManager);
  BuildJokerPack(panelManager);
  BuildBallCatGift(panelManager);
  BuildPiggyBank(panelManager);
  BuildPiggyBankBonus(panelManager);
  BuildSaleOff(panelManager);
  BuildSaleOffBonus(panelManager);
  BuildSpin(panelManager);
}

}  // namespace tavik
