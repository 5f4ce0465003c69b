// The farm's two panels: one kind of animal, and more room.

#include <fmt/format.h>

#include "core/panels/panel_type.h"
#include "levelflow/farm/farm_panels.h"
#include "levelflow/farm/farm_texts.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/farm_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

constexpr float kPortraitScale = 2.2f;
constexpr Vec2 kPriceButton{220, 96};

// Returns the body, whose parent is the panel itself; that is where the builders put the panel
// component.
Node& AddPanelBody(Node& panelManager, PanelType type) {
  return OlderPanelKit::AddPanelBody(panelManager, std::string(PanelTypeName(type)));
}

// Fixes the coin icon and the size for the farm's buttons. It returns the price text and writes
// the button to `button`, which is what the callers connect.
Text& AddPriceButton(Node& parent, const std::string& name, Kit::Tone tone, Vec2 at, Button*& button) {
  return OlderPanelKit::AddPriceButton(parent, name, "ui/coin", tone, at, button, kPriceButton);
}

void BuildAnimalPanel(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::Animal);
  auto& panel = body.Parent()->Add<PanelAnimal>();
  const Kit::Window animalWindow = Kit::AddWindow(body, "", {580, 660}, {0, 80});
  // The window is made with an empty title, and this call fills it and makes it follow the
  // language.
  OlderPanelKit::Localize(animalWindow.title, FarmTexts::kFarmAnimal);
  Node& window = animalWindow.node;
  Kit::AddCloseButton(window).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  Node& tile = Kit::AddImage(window, "Tile", "ui/tile", {-120, 110}, {230, 230}).node();
  Image& portrait = Kit::AddImage(tile, "Animal", "farm/portrait_0", {0, 4});
  portrait.node().SetLocalScale(kPortraitScale);
  panel.animalImage = portrait;
  for (int kind = 0; kind < Farm::kKindCount; ++kind) {
    // Indexed by kind, so one panel can show whichever animal was chosen; the portrait starts as
    // kind 0.
    panel.animalSprite[kind] = Sprites::Get(fmt::format("farm/portrait_{}", kind));
  }
  panel.animalCountText = Kit::AddBadge(tile, "x0", {90, 90});
  // A badge is 46 by 40 with a text box of 40 by 36. Disc and text are sized separately, so both
  // are enlarged to make room for the "x" and longer counts.
  panel.animalCountText->node().Parent()->SetSize({86, 56});
  panel.animalCountText->node().SetSize({80, 50});

  Kit::AddLanguageLabel(window, "Yields", FarmTexts::kYields, {120, 170}, {220, 44}, 30);
  Node& yield = Kit::AddImage(window, "Yield", "ui/pill", {120, 110}, {230, 64}).node();
  Kit::AddImage(yield, "Silver", "farm/silver", {-84, 2}, {48, 50});
  panel.producingText = Kit::AddLabel(yield, "Value", "0/2.5H", {22, 2}, {160, 44}, 30);
  Kit::AddImage(window, "Clock", "ui/clock", {120, 30}, {64, 64});

  Kit::AddLanguageLabel(window, "BuyCaption", FarmTexts::kBuy, {-125, -70}, {200, 44}, 32);
  Kit::AddLanguageLabel(window, "SellCaption", FarmTexts::kSell, {125, -70}, {200, 44}, 32);
  // `AddPriceButton` fills these in, so it has to run before the handlers are connected.
  Button* buy = nullptr;
  Button* sell = nullptr;
  panel.buyPrice = AddPriceButton(window, "Buy", Kit::Tone::Orange, {-125, -150}, buy);
  panel.sellPrice = AddPriceButton(window, "Sell", Kit::Tone::Blue, {125, -150}, sell);
  buy->onClick.Connect(&panel, [&panel] { panel.Buy(); });
  sell->onClick.Connect(&panel, [&panel] { panel.Sell(); });
  // The order counts: buy is at index 0 and sell at index 1.
  panel.button = {buy->node(), sell->node()};
}

void BuildCapacityPanel(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::FarmCapacity);
  auto& panel = body.Parent()->Add<PanelFarmCapacity>();
  const Kit::Window capacityWindow = Kit::AddWindow(body, "", {580, 620}, {0, 80});
  OlderPanelKit::Localize(capacityWindow.title, FarmTexts::kBiggerFarm);
  Node& window = capacityWindow.node;
  Kit::AddCloseButton(window).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  Kit::AddLanguageLabel(window, "Caption", FarmTexts::kRoomForOne, {0, 170}, {460, 50}, 30);
  // The left tile is pushed first, so index 0 in `capacityText` and `star` is the plain tile at
  // -140 and index 1 the selected one at 140.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -140 : 140;
    Node& tile = Kit::AddImage(window, fmt::format("Room{}", i), i == 0 ? "ui/tile" : "ui/tile_selected",
                               {x, 40}, {180, 180})
                     .node();
    Kit::AddImage(tile, "Fence", "farm/portrait_0", {0, 22}, {92, 92});
    panel.capacityText.push_back(
        Kit::AddHeading(tile, "Count", "1", {0, -48}, {150, 60}, 48, Kit::Tone::Orange));
    panel.star.push_back(Kit::AddImage(tile, "Star", "ui/star", {64, 66}, {54, 54}).node());
  }
  // The quarter turn makes the 70 by 60 arrow 60 wide; it spans -30 to 30 and stays clear of the
  // tiles, whose inner edges are at -50 and 50.
  Kit::AddImage(window, "Arrow", "ui/arrow", {0, 40}, {70, 60}).node().SetLocalAngles({0, 0, 90});
  Button* expand = nullptr;
  panel.priceText = AddPriceButton(window, "Expand", Kit::Tone::Green, {0, -150}, expand);
  expand->onClick.Connect(&panel, [&panel] { panel.Expand(); });
  panel.button = {expand->node()};
}

}  // namespace

void BuildFarmPanels(Node& panelManager) {
  BuildAnimalPanel(panelManager);
  BuildCapacityPanel(panelManager);
}

}  // namespace tavik
