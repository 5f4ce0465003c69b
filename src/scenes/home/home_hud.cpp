// The wallet and the HUD of the home.

#include "decor/hud/direct_ui_view.h"
#include "economy/currency/currency_ui_view.h"
#include "scenes/home/home_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// Negative because the bar is anchored to the top edge and y grows upwards.
constexpr float kBarY = -44;  // from the top edge
constexpr float kSideX = 50;  // from the side edges
// The bottom row stands above the bottom banner, in the band that the room is framed above.
constexpr float kRowY = 172;
constexpr float kRowScale = 0.9f;
constexpr Vec2 kPlaySize{210, 104};
constexpr float kSideScale = 0.8f;  // the side buttons leave the room's corners free
// Distance between the middles of neighbouring side buttons, before any scaling.
constexpr float kSideStep = 90;

/// Anchored to a point of the canvas's edge, so that the HUD can slide it out past that edge.
Node& Pin(Node& node, Vec2 anchor, Vec2 at) {
  node.SetAnchor(anchor);
  node.SetAnchoredPosition(at);
  return node;
}

Button& AddSideButton(Node& canvas, const std::string& name, const std::string& icon, Kit::Tone tone,
                      Vec2 anchor, Vec2 at) {
  Button& button = Kit::AddRoundButton(canvas, name, "plus", tone, {});
  // Relies on the round button having a child "Glyph" with an Image; neither lookup is checked.
  Image& glyph = *button.node().Find("Glyph")->Get<Image>();
  glyph.sprite = Sprites::Get(icon);
  glyph.preserveAspect = true;
  Pin(button.node(), anchor, at);
  button.node().SetLocalScale(kSideScale);
  return button;
}

Button& AddBarButton(Node& bar, const std::string& name, const std::string& glyph, const std::string& caption,
                     Kit::Tone tone, Vec2 at) {
  Button& button = Kit::AddRoundButton(bar, name, glyph, tone, at);
  // The caption is a child of the button, so it moves and scales with it.
  Kit::AddHeading(button.node(), "Caption", caption, {0, -58}, {150, 34}, 24, tone);
  return button;
}

}  // namespace

// Finds the buttons by name, so the names here must match the ones given when they are made. It
// may run again after a button has been added: positions and scales are set outright, not added
// up.
void ArrangeBottomRow(Node& bottom) {
  // Two on each side of the play button, from the left edge.
  constexpr std::array<std::pair<const char*, float>, 4> kRow{
      {{"Rooms", -292}, {"Map", -180}, {"Edit", 180}, {"Collection", 292}}};
  for (const auto& [name, x] : kRow) {
    Node* button = bottom.Find(name);
    // BuildHud calls this while its row has no "Map" yet, so a missing button is passed over.
    if (!button) continue;
    button->SetAnchoredPosition({x, 0});
    button->SetLocalScale(kRowScale);
  }
}

// Builds three counters, each a pill holding an icon and a text, and makes each pill a button. The
// lives pill carries more: a "Full" text, a countdown, a number on the heart and a sign for
// unlimited lives.
CurrencyUIView& BuildCurrencyBar(Node& canvas) {
  Node& panel = Pin(Kit::AddBox(canvas, "CurrencyPanel", {}, {700, 76}), {0.5f, 1}, {0, kBarY});
  auto& bar = panel.Add<CurrencyUIView>();

  Text& lives = Kit::AddCounter(panel, "Lives", "ui/heart", {-236, 0});
  // AddCounter returns the text inside, so the pill itself is reached as its parent.
  Node& pill = *lives.node().Parent();
  bar.staminaFullText = lives;
  lives.SetText("Full");
  bar.staminaStatusText = Kit::AddLabel(pill, "Countdown", "", {20, 3}, {124, 44}, 30);
  // Hung on the heart icon, not on the pill, so that the number lies on the heart.
  Text& count = Kit::AddHeading(*pill.Find("Icon"), "Count", "5", {0, -2}, {40, 34}, 26, Kit::Tone::Rose);
  bar.staminaText = count;
  Image& infinite = Kit::AddImage(pill, "Unlimited", "ui/heart_infinite", {-78, 2}, {68, 68});
  infinite.preserveAspect = true;
  // Hidden at first; it lies over the same end of the pill as the heart.
  infinite.node().SetActive(false);
  bar.staminaInfinityImage = infinite;

  bar.FlowerText = Kit::AddCounter(panel, "Flowers", "ui/flower", {0, 0});
  bar.coinText = Kit::AddCounter(panel, "Coins", "ui/coin", {236, 0});

  // The first entry is spelled out as a pair to fix the element type, which lets the others be
  // plain braces. The names are those given to AddCounter above.
  for (auto [name, tap] : {std::pair{"Lives", &CurrencyUIView::OnStaminaClicked},
                           {"Flowers", &CurrencyUIView::OnFlowerClicked},
                           {"Coins", &CurrencyUIView::OnCoinClicked}}) {
    Button& button = panel.Find(name)->Add<Button>();
    // "tap = tap" copies the member pointer into the handler, which outlives this turn of the
    // loop. The bar is held by reference.
    button.onClick.Connect(&bar, [&bar, tap = tap] { (bar.*tap)(); });
  }
  return bar;
}

// Fills a DirectUIView with its buttons. The currency bar must be built first, since the HUD keeps
// its node as the currency panel.
DirectUIView& BuildHud(Node& canvas, CurrencyUIView& currencyBar) {
  Node& hudNode = canvas.AddChild("Hud");
  hudNode.Stretch();
  auto& hud = hudNode.Add<DirectUIView>();
  hud.currencyPanel = currencyBar.node();

  Button& play = Kit::AddButton(hudNode, "Play", "Play", Kit::Tone::Green, {}, kPlaySize);
  Pin(play.node(), {0.5f, 0}, {0, kRowY});
  hud.playButton = play;
  hud.normalLevelSprite = Sprites::Get("ui/button_green");
  hud.hardLevelSprite = Sprites::Get("ui/button_rose");

  using enum Kit::Tone;
  // Steps down from the top edge: row(0) is -130, row(1) is -220, row(2) is -310 and row(3) is
  // -400.
  const auto row = [](int i) { return -130 - kSideStep * i; };
  // Has a glyph of its own in the kit, so it skips AddSideButton and must be pinned and scaled
  // here to match the others.
  hud.settingButton = Kit::AddRoundButton(hudNode, "Settings", "settings", Blue, {});
  Pin(hud.settingButton->node(), {0, 1}, {kSideX, row(0)}).SetLocalScale(kSideScale);
  hud.policyBtn = AddSideButton(hudNode, "RemoveAds", "ui/no_ads", Orange, {0, 1}, {kSideX, row(1)});
  hud.likeFanpageButton = AddSideButton(hudNode, "SocialPage", "ui/heart", Rose, {0, 1}, {kSideX, row(2)});
  hud.starChestButton = AddSideButton(hudNode, "StarChest", "ui/star", Orange, {0, 1}, {kSideX, row(3)});
  // The right column hangs from the top right corner, so its x is negative.
  hud.specialPackButton = AddSideButton(hudNode, "SpecialPack", "ui/clock", Blue, {1, 1}, {-kSideX, row(0)});
  hud.dailybonusButton = AddSideButton(hudNode, "DailyBonus", "ui/gift", Green, {1, 1}, {-kSideX, row(1)});

  // Shares its height with the play button, which stands in the gap that the row leaves in the
  // middle.
  Node& bottom = Pin(Kit::AddBox(hudNode, "Bottom", {}, {720, 130}), {0.5f, 0}, {0, kRowY});
  hud.Bottom = bottom;
  // The three buttons are created on one spot; ArrangeBottomRow spreads them out below.
  AddBarButton(bottom, "Rooms", "home", "Rooms", Blue, {}).onClick.Connect(&hud, [&hud] { hud.RoomView(); });
  AddBarButton(bottom, "Edit", "edit", "Edit", Orange, {}).onClick.Connect(&hud, [&hud] { hud.EditPlace(); });
  AddBarButton(bottom, "Collection", "collection", "Collection", Rose, {}).onClick.Connect(&hud, [&hud] {
    hud.Collection();
  });
  ArrangeBottomRow(bottom);
  return hud;
}

}  // namespace tavik
