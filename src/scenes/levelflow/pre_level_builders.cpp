/*
 * Builds two popups: the one shown before a level, with stars, target score, booster slots and
 * play buttons, and the store that sells tools in packs. Each builder first adds the popup
 * component to the given node, because the steps after it store their nodes in its fields and
 * connect clicks to its methods. Texts that depend on the level, the price or the coins are left
 * empty here for the component to fill. The handlers hold a reference to the component, so it has
 * to live as long as its buttons.
 */
#include <fmt/format.h>

#include "levelflow/boosters/booster_texts.h"
#include "levelflow/prelevel/popup_tool2.h"
#include "levelflow/prelevel/pre_level_boosters.h"
#include "levelflow/prelevel/ui_popup_level.h"
#include "scenes/levelflow/booster_slot.h"
#include "scenes/levelflow/level_flow_builders.h"

namespace tavik {
namespace {

constexpr float kPackPictureScale = 0.66f;

// Index 0 to 2 runs from left to right; the middle place is larger and sits higher.
void AddStars(Node& window, UiPopupLevel& popup) {
  popup.star[0] = LevelFlowKit::AddStarPlace(window, "Star0", {-125, 178}, 112);
  popup.star[1] = LevelFlowKit::AddStarPlace(window, "Star1", {0, 205}, 144);
  popup.star[2] = LevelFlowKit::AddStarPlace(window, "Star2", {125, 178}, 112);
}

void AddTarget(Node& window, UiPopupLevel& popup) {
  // Caption and number meet near the middle: the caption's box ends at x 0 and is right-aligned,
  // the number's box starts at x 15 and is left-aligned, so the gap stays the same for a score of
  // any length.
  Kit::AddLabel(window, "TargetCaption", "Target:", {-105, 70}, {210, 50}, 38).alignment =
      TextAlignment::Right;
  popup.scoreText = Kit::AddLabel(window, "Target", "", {110, 70}, {190, 50}, 38);
  popup.scoreText->alignment = TextAlignment::Left;
}

void AddSlots(Node& window, UiPopupLevel& popup) {
  Node& tray = Kit::AddImage(window, "Boosters", "ui/inset", {0, -72}, {490, 190}).node();
  for (int slot = 0; slot < 3; ++slot) {
    // A slot is a place in the tray, while the tool decides what is drawn there. The click passes
    // the slot on, not the tool, so UseTool has to be read with slot numbers.
    const int tool = kPreLevelBoosters[slot].tool;
    const LevelFlowKit::BoosterSlot made =
        LevelFlowKit::AddBoosterSlot(tray, tool, {-155.0f + 155 * slot, 2});
    popup.slots[slot] = made.parts;
    // The slot is captured by value because the loop variable is gone by the time of the click.
    made.button.onClick.Connect(&popup, [&popup, slot] { popup.UseTool(slot); });
  }
}

void AddWeekendBadge(Node& window, UiPopupLevel& popup) {
  Node& badge = Kit::AddImage(window, "Weekend", "flow/x2", {-258, 262}, {124, 124}).node();
  // The tilt is on the badge node, so the coin and the lettering turn with it.
  badge.SetLocalAngles({0, 0, 12});
  Kit::AddImage(badge, "Coin", "ui/coin", {0, 22}, {44, 44});
  Kit::AddHeading(badge, "Double", "x2", {0, -14}, {90, 44}, 40, Kit::Tone::Rose);
  popup.x2Obj = badge;
}

void AddPlayButtons(Node& window, UiPopupLevel& popup) {
  Button& play = Kit::AddButton(window, "Play", "Play", Kit::Tone::Green, {0, -250}, {300, 108});
  play.onClick.Connect(&popup, [&popup] { popup.Play(); });
  // Despite its name this field holds the button's picture, not the button; the two sprites below
  // are the looks it can be given.
  popup.playButton = play.node().Get<Image>();
  popup.normalLevelSprite = Sprites::Get("ui/button_green");
  popup.hardLevelSprite = Sprites::Get("flow/button_hard");

  // A plain picture turned into a button by the component added further down, as the round shape
  // carries no label.
  Node& withAd = Kit::AddImage(window, "PlayWithAd", "ui/round_blue", {228, -250}, {100, 100}).node();
  Kit::AddImage(withAd, "Video", "ui/video", {0, 6}, {62, 62});
  Kit::AddBadge(withAd, "+7", {34, -34});
  withAd.Add<Button>().onClick.Connect(&popup, [&popup] { popup.PlayWithAds(); });
  popup.playWithAdsBtn = withAd;
}

// Adds one pack with its picture, unit count and buy button. The picture goes to the end of
// toolImage, so the calls must come in pack order.
void AddPackTile(Node& window, PopupTool2& store, int pack, Vec2 at) {
  Node& tile = Kit::AddImage(window, fmt::format("Pack{}", pack), "ui/tile", at, {164, 214}).node();
  // The store gives its pictures their own size, so this one is drawn smaller by its holder.
  Node& holder = Kit::AddBox(tile, "Picture", {0, 44}, {128, 128});
  holder.SetLocalScale(kPackPictureScale);
  store.toolImage.push_back(Kit::AddImage(holder, "Tool", "ui/tool_3"));
  Kit::AddHeading(tile, "Units", fmt::format("x{}", kToolPackUnits[pack]), {0, -20}, {120, 44}, 36,
                  Kit::Tone::Orange);

  Button& buy = Kit::AddButton(tile, "Buy", "", Kit::Tone::Orange, {0, -78}, {150, 72});
  Kit::AddImage(buy.node(), "Coin", "ui/coin", {-46, 4}, {38, 38});
  store.priceText[pack] = Kit::AddHeading(buy.node(), "Price", "", {16, 4}, {92, 40}, 30, Kit::Tone::Orange);
  buy.onClick.Connect(&store, [&store, pack] { store.Buy(pack); });
}

}  // namespace

// The window is made without a title, and its title label becomes the level text.
void BuildPreLevelPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<UiPopupLevel>();
  const Kit::Window window = Kit::AddWindow(node, "", {610, 720}, {0, 80});
  popup.levelText = window.title;
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.CloseBtnPress(); });

  AddStars(window.node, popup);
  AddTarget(window.node, popup);
  AddSlots(window.node, popup);
  AddWeekendBadge(window.node, popup);
  AddPlayButtons(window.node, popup);
}

void BuildToolStore(Node& node) {
  node.Add<CanvasGroup>();
  auto& store = node.Add<PopupTool2>();
  const Kit::Window window = Kit::AddWindow(node, "Boosters", {630, 760}, {0, 80});
  Kit::AddCloseButton(window.node).onClick.Connect(&store, [&store] { store.CloseInternal(); });

  store.toolLight = Kit::AddImage(window.node, "Light", "ui/rays", {0, 175}, {330, 330}).node();
  store.toolLight->Get<Image>()->color.a = 0.8f;
  Image& hero = Kit::AddImage(window.node, "Tool", "ui/tool_3", {0, 175}, {150, 150});
  hero.preserveAspect = true;
  // The large picture is pushed before the pack tiles, so toolImage holds it at 0 and packs 0 to 2
  // at 1 to 3. Moving the tile loop above this line would shift those positions.
  store.toolImage.push_back(hero);

  for (int tool = 0; tool < 6; ++tool) {
    // The six descriptions share one place, and each is kept under its tool number so that a
    // single one can be shown.
    Node& text = Kit::AddBox(window.node, fmt::format("About{}", tool), {0, 40}, {520, 110});
    // The newer popups speak English.
    const BoosterTexts::ToolText& texts = BoosterTexts::kTools[tool];
    Kit::AddLabel(text, "Name", texts.name[0], {0, 28}, {520, 50}, 40);
    Kit::AddLabel(text, "Line", texts.line[0], {0, -22}, {520, 50}, 28);
    store.textDescription[tool] = text;
    store.toolSprite[tool] = Sprites::Get(fmt::format("ui/tool_{}", tool));
  }

  for (int pack = 0; pack < 3; ++pack) AddPackTile(window.node, store, pack, {-180.0f + 180 * pack, -140});

  Text& coins = Kit::AddCounter(window.node, "Coins", "ui/coin", {-20, -305});
  store.coinText = coins;
  Node& more = Kit::AddImage(window.node, "MoreCoins", "ui/plus", {105, -305}, {58, 58}).node();
  more.Add<Button>().onClick.Connect(&store, [&store] { store.OpenShop(); });
}

}  // namespace tavik
