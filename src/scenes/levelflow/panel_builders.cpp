/*
 * Builds the node trees of four booster panels and the quit-level panel under one panel manager.
 * BuildLevelFlowPanels runs the builders in turn; most of them take a body from AddPanelBody, put
 * the panel component on the body's parent and hang a window below the body. Whatever the panel
 * has to change later (texts, pictures, prices) is stored in its fields while the tree is built,
 * and clicks go to its methods or to ExitBoosterPanel. The tool-use tip goes its own way, with a
 * plain node and no window.
 */
#include <fmt/format.h>

#include "core/panels/panel_type.h"
#include "levelflow/boosters/booster_panels.h"
#include "levelflow/boosters/booster_texts.h"
#include "levelflow/menu/panel_quit_level.h"
#include "levelflow/older/older_texts.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/level_flow_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

using OlderPanelKit::AddLanguageButton;
using OlderPanelKit::AddPanelBody;
using OlderPanelKit::Localize;

// Overload for panels that have a PanelType: the type's name is the name handed to the kit, so a
// panel and its type stay matched by that one string.
Node& AddPanelBody(Node& panelManager, PanelType type) {
  return OlderPanelKit::AddPanelBody(panelManager, std::string(PanelTypeName(type)));
}

/// A window whose title follows the stored language.
Node& AddWindow(Node& body, const LanguageTexts& title, Vec2 size) {
  // Entry 0 of the title only fills the label at first; Localize then gets the whole table.
  const Kit::Window window = Kit::AddWindow(body, title[0], size, {0, 60});
  Localize(window.title, title);
  return window.node;
}

/// The light, the picture and the name of each tool, as every booster panel shows them.
void AddToolShow(Node& window, BoosterPanel& panel, float y, float pictureSize) {
  // Light, halo and picture share one centre and are added from back to front, so the order of
  // these calls matters.
  panel.toolLight = Kit::AddImage(window, "Light", "ui/rays", {0, y}, {320, 320}).node();
  panel.toolLight->Get<Image>()->color.a = 0.8f;
  Kit::AddImage(window, "Halo", "flow/halo", {0, y}, {220, 220});
  Image& picture = Kit::AddImage(window, "Tool", "ui/tool_0", {0, y}, {pictureSize, pictureSize});
  panel.toolImage.push_back(picture);

  // All six text boxes lie on the same spot, so only one can be readable at a time. The tool
  // number is the index into kTools, textGo and toolSprite alike and the number in the sprite's
  // name; the four must keep the same order.
  for (int tool = 0; tool < 6; ++tool) {
    Node& text = Kit::AddBox(window, fmt::format("Name{}", tool), {0, y - 150}, {520, 110});
    const BoosterTexts::ToolText& texts = BoosterTexts::kTools[tool];
    Kit::AddLanguageLabel(text, "Name", texts.name, {0, 26}, {520, 50}, 40);
    Kit::AddLanguageLabel(text, "Line", texts.line, {0, -24}, {520, 50}, 28);
    panel.textGo[tool] = text;
    panel.toolSprite[tool] = Sprites::Get(fmt::format("ui/tool_{}", tool));
  }
}

// Hands the button back and the price label out through the reference; the label starts empty.
// Coin and label follow the width: at 150 the coin sits at x -41 and the label is 80 wide, at 260
// they become -96 and 190.
Button& AddPriceButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, Ref<Text>& price) {
  Button& buy = Kit::AddButton(parent, name, "", Kit::Tone::Orange, at, size);
  Kit::AddImage(buy.node(), "Coin", "ui/coin", {-size.x / 2 + 34, 4}, {40, 40});
  price = Kit::AddHeading(buy.node(), "Price", "", {16, 4}, {size.x - 70, 40}, 30, Kit::Tone::Orange);
  return buy;
}

void AddCloseTo(Node& window) {
  Kit::AddCloseButton(window).onClick.Connect([] { ExitBoosterPanel(); });
}

void BuildToolShop2(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::ToolShop2);
  auto& panel = body.Parent()->Add<PanelToolShop2>();
  Node& window = AddWindow(body, BoosterTexts::kBoosters, {630, 760});
  AddCloseTo(window);
  AddToolShow(window, panel, 180, 150);

  for (int pack = 0; pack < 3; ++pack) {
    // The tiles stand at x -180, 0 and 180; at 164 wide that leaves 16 between them.
    Node& tile = Kit::AddImage(window, fmt::format("Pack{}", pack), "ui/tile", {-180.0f + 180 * pack, -150},
                               {164, 214})
                     .node();
    Kit::AddHeading(tile, "Units", fmt::format("x{}", kToolPackUnits[pack]), {0, 30}, {120, 60}, 52,
                    Kit::Tone::Orange);
    panel.buyButton[pack] = AddPriceButton(tile, "Buy", {0, -62}, {150, 76}, panel.priceText[pack]);
  }
}

void BuildToolShop(Node& panelManager) {
  // No member of the panel types names this shop; a scene that wants it enters it by this name.
  Node& body = AddPanelBody(panelManager, "ToolShop");
  auto& panel = body.Parent()->Add<PanelToolShop>();
  Node& window = AddWindow(body, BoosterTexts::kBooster, {600, 640});
  AddCloseTo(window);
  AddToolShow(window, panel, 140, 150);
  panel.buyButton = AddPriceButton(window, "Buy", {0, -200}, {260, 100}, panel.priceText);
}

void BuildToolUnLock(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::ToolUnLock);
  auto& panel = body.Parent()->Add<PanelToolUnLock>();
  Node& window = AddWindow(body, BoosterTexts::kNewBooster, {600, 660});
  AddToolShow(window, panel, 130, 170);
  // Must come after AddToolShow, which puts the first picture into toolImage; front() needs that
  // entry.
  Kit::AddBadge(*panel.toolImage.front()->node().Parent(), "+1", {80, 60});
  Button& claim =
      AddLanguageButton(window, "Claim", BoosterTexts::kClaim, Kit::Tone::Green, {0, -225}, {280, 104});
  // The claim button is the one way out built here: this window gets no close button, unlike the
  // two shops.
  claim.onClick.Connect(&panel, [&panel] { panel.Cliam(); });
}

// Fills only the light, the picture and the sprites of the panel. It adds no texts and no buttons,
// and its node starts switched off.
void BuildToolUseTip(Node& panelManager) {
  Node& node = panelManager.AddChild(std::string(PanelTypeName(PanelType::ToolUseTip)));
  node.SetActive(false);
  node.Add<CanvasGroup>();
  auto& panel = node.Add<PanelToolUseTip>();
  Node& body = Kit::AddBox(node, "Body", {0, 120}, {400, 400});
  panel.toolLight = Kit::AddImage(body, "Light", "ui/rays", {0, 0}, {420, 420}).node();
  Kit::AddImage(body, "Halo", "flow/halo", {0, 0}, {300, 300});
  // The picture drawn here is just the starting one; toolSprite below holds one for each tool.
  panel.toolImage.push_back(Kit::AddImage(body, "Tool", "ui/tool_3", {0, 0}, {190, 190}));
  for (int tool = 0; tool < 6; ++tool) panel.toolSprite[tool] = Sprites::Get(fmt::format("ui/tool_{}", tool));
}

void BuildQuitLevel(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::QuitLevel);
  auto& panel = body.Parent()->Add<PanelQuitLevel>();
  Node& window = AddWindow(body, OlderTexts::kQuitLevelTitle, {580, 560});
  // The three buttons stay apart in the panel: the cross calls Exit, the green one Cancel and the
  // rose one OK.
  Kit::AddCloseButton(window).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  Node& heart = Kit::AddImage(window, "Life", "ui/heart", {0, 100}, {120, 120}).node();
  Kit::AddBadge(heart, "-1", {44, -40});
  Kit::AddLanguageLabel(window, "Message", OlderTexts::kQuitCostsALife, {0, -20}, {480, 60}, 34);

  Button& stay =
      AddLanguageButton(window, "Cancel", OlderTexts::kPlayOn, Kit::Tone::Green, {-128, -170}, {240, 100});
  stay.onClick.Connect(&panel, [&panel] { panel.Cancel(); });
  Button& leave =
      AddLanguageButton(window, "OK", OlderTexts::kLeave, Kit::Tone::Rose, {128, -170}, {240, 100});
  leave.onClick.Connect(&panel, [&panel] { panel.OK(); });
}

}  // namespace

void BuildLevelFlowPanels(Node& panelManager) {
  BuildToolShop2(panelManager);
  BuildToolShop(panelManager);
  BuildToolUnLock(panelManager);
  BuildToolUseTip(panelManager);
  BuildQuitLevel(panelManager);
}

}  // namespace tavik
