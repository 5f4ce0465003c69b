/*
 * Builds the row of controls at the bottom of the play screen and the undo button above it, and
 * wires their clicks to the components that act on them. Each builder makes its nodes, then leaves
 * references to them in UI_ToolInPlay, UI_UnDoButton, the display or the game. The "Display" node
 * must already stand under the play canvas, because the last step looks it up by name.
 */
#include "core/ui/layers.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "scenes/game/play_layout.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

constexpr Vec2 kToolSize{104, 104};
constexpr Vec2 kBadgeAt{36, -34};
constexpr Sorting kRaisableCanvas{Layer::kDefault, 5};

void AddTool(Node& bar, UI_ToolInPlay& tools, int index) {
  const std::string number = std::to_string(index);
  // Index 0 stands at -168, 1 at -56 and 2 at 56. A tool is 104 wide, so 8 units lie between
  // neighbours.
  const float x = PlayLayout::kFirstToolX + PlayLayout::kToolPitch * static_cast<float>(index);
  Node& button = Kit::AddImage(bar, "Tool" + number, "ui/round_cream", {x, 0}, kToolSize).node();
  button.Add<Button>().onClick.Connect(&tools, [&tools, index] { tools.UseTool(index); });
  tools.toolImage[index] = Kit::AddImage(button, "Picture", "ui/tool_" + number, {0, 4}, {80, 80}).node();

  Image& cover = Kit::AddImage(button, "Lock", "ui/round_cream", {}, kToolSize);
  Kit::AddImage(cover.node(), "Padlock", "ui/lock", {0, 4}, {58, 58});
  tools.toolSlot[index] = cover;

  Text& count = Kit::AddBadge(button, "0", kBadgeAt);
  // AddBadge answers the badge's text, so the badge itself is that text's parent. Hiding it hides
  // the number and the plus too.
  Node& badge = *count.node().Parent();
  tools.toolCount[index] = count;
  tools.toolCountSlot[index] = badge;
  tools.toolAdd[index] = Kit::AddImage(badge, "Plus", "ui/glyph_plus", {0, 1}, {26, 26}).node();
}

// The undo hangs on the play canvas and not on the bar, because kUndoAt is measured from the
// screen's middle: under the bar, its -338 would land at -816.
UI_UnDoButton& AddUndo(Node& playScene) {
  Node& button = Kit::AddImage(playScene, "Undo", "ui/button_blue", PlayLayout::kUndoAt, {100, 100}).node();
  auto& undo = button.Add<UI_UnDoButton>();
  button.Add<Button>().onClick.Connect(&undo, [&undo] { undo.UnDo(); });
  Kit::AddImage(button, "Glyph", "ui/glyph_undo", {0, 4}, {62, 62});

  undo.countText = Kit::AddBadge(button, "0", {38, -36});
  undo.count = undo.countText->node().Parent();

  Node& price = Kit::AddImage(button, "Price", "ui/pill", {0, -66}, {118, 44}).node();
  Kit::AddImage(price, "Coin", "ui/coin", {-38, 1}, {36, 36});
  Text& cost = Kit::AddLabel(price, "Value", "200", {14, 2}, {70, 34}, 24);
  cost.wrap = false;
  undo.price = price;
  undo.priceText = cost;
  return undo;
}

}  // namespace

void BuildToolBar(Node& playScene, GameUIManager& display, GameManager& game) {
  Node& bar = Kit::AddBox(playScene, "ToolBar", {0, PlayLayout::kBarY}, {720, 120});

  Node& menu = Kit::AddImage(bar, "Menu", "ui/button_orange", {PlayLayout::kMenuX, 0}, {88, 88}).node();
  Kit::AddImage(menu, "Glyph", "ui/glyph_menu", {0, 4}, {54, 54});
  display.menuButton = menu.Add<Button>();

  auto& tools = bar.Add<UI_ToolInPlay>();
  for (int index = 0; index < UI_ToolInPlay::kToolCount; ++index) {
    AddTool(bar, tools, index);
    // The game gets the same picture nodes as the tools component, so a change made through either
    // shows in both.
    game.toolImage[index] = tools.toolImage[index];
  }
  display.toolInPlay = tools;

  Button& collection =
      Kit::AddRoundButton(bar, "Collection", "collection", Kit::Tone::Blue, {PlayLayout::kCollectionX, 0});
  collection.node().SetSize({88, 88});
  // A canvas of its own lets this button be sorted apart from the rest of the bar; BuildTips hands
  // it to the tip manager.
  collection.node().Add<Canvas>().sorting = kRaisableCanvas;
  display.collectionButton = collection;

  Node& flowers = Kit::AddImage(bar, "Flowers", "ui/pill", {PlayLayout::kFlowersX, 0}, {118, 50}).node();
  Kit::AddImage(flowers, "Icon", "ui/flower", {-44, 3}, {54, 54}).preserveAspect = true;
  Text& count = Kit::AddLabel(flowers, "Value", "0", {14, 2}, {70, 36}, 26);
  count.wrap = false;
  display.lotusText = count;

  display.unDoButton = AddUndo(playScene);

  auto& bars = playScene.AddChild("Bars").Add<UI_PlaySceneAni>();
  bars.top = playScene.Find("Display");
  bars.bottom = bar;
}

}  // namespace tavik
