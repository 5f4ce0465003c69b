/*
 * Builds the popup shown when a level is won: stars, score, three reward tiles, two progress bars
 * and the bonus and continue buttons. BuildWinPopup adds the component first, and the helpers then
 * store in it the nodes, labels and fills it works with. Counts and the bonus label start empty
 * and the bars start at zero, so the popup has to fill them. The coin and flower counters hang on
 * the popup's own node rather than in the window, since they belong at the top of the screen.
 */
#include "economy/reward/video_request.h"
#include "levelflow/win/ui_popup_level_completed.h"
#include "scenes/levelflow/booster_slot.h"
#include "scenes/levelflow/level_flow_builders.h"

namespace tavik {
namespace {

// The counters at the top of the screen, where the rewards fly to.
constexpr Vec2 kFlowerCounterAt{8, 594};
constexpr Vec2 kCoinCounterAt{242, 594};

// With the x values used below (-185, 0 and 185) the tiles leave 17 between them.
Node& AddRewardTile(Node& window, const std::string& name, float x) {
  return Kit::AddImage(window, name, "ui/tile", {x, 20}, {168, 172}).node();
}

/// A bar with its caption at the left and its count on it.
Image& AddBar(Node& parent, const std::string& name, const std::string& icon, Vec2 at, Ref<Text>& count) {
  // The row's name and the child name "Icon" are part of the contract: AddProgress looks the icons
  // up by that path.
  Node& row = Kit::AddBox(parent, name, at, {500, 60});
  Kit::AddImage(row, "Icon", icon, {-215, 0}, {64, 64}).preserveAspect = true;
  Node& frame = Kit::AddImage(row, "Frame", "flow/bar_frame", {35, 0}, {400, 44}).node();
  Image& fill = Kit::AddImage(frame, "Fill", "flow/bar_fill", {0, 1}, {388, 30});
  fill.fill = Fill::Horizontal;
  // A horizontal fill shows the given share of the picture's width, so 0 is an empty bar and 0.5
  // would reach half of the 388.
  fill.fillAmount = 0;
  count = Kit::AddHeading(frame, "Count", "", {0, 2}, {300, 36}, 28, Kit::Tone::Green);
  return fill;
}

void AddCounters(Node& node, UIPopupLevelCompleted& popup) {
  popup.flowerCoinText = Kit::AddCounter(node, "Flowers", "ui/flower", kFlowerCounterAt);
  popup.coinText = Kit::AddCounter(node, "Coins", "ui/coin", kCoinCounterAt);
  // The icon is found as a sibling of the counter's text, so this relies on how Kit::AddCounter
  // nests its nodes. The icon, not the number, is the target.
  popup.lotusTargetTransform = popup.flowerCoinText->node().Parent()->Find("Icon");
  popup.coinTargetTransform = popup.coinText->node().Parent()->Find("Icon");
  // Empty boxes that draw nothing and only mark a position for the popup to read.
  popup.lotusControlTransform = Kit::AddBox(node, "FlowerCurve", {-260, 300});
  popup.coinControlTransform = Kit::AddBox(node, "CoinCurve", {330, 260});

  // The burst is a child of the flower icon and therefore stays centred on it. It takes no
  // touches, as its 150 by 150 area is larger than what it decorates, and it waits switched off.
  Image& burst = Kit::AddImage(*popup.lotusTargetTransform, "Burst", "ui/glow", {0, 0}, {150, 150});
  burst.raycastTarget = false;
  popup.effectTransform = burst.node();
  popup.effectTransform->SetActive(false);
}

void AddRewards(Node& window, UIPopupLevelCompleted& popup) {
  for (int n = 0; n < 3; ++n) {
    // The middle star is 150 wide at height 270, its neighbours 116 at 244; their x values are
    // -130, 0 and 130.
    const float size = n == 1 ? 150 : 116;
    popup.starIcons[n] = LevelFlowKit::AddStarPlace(window, "Star" + std::to_string(n),
                                                    {-130.0f + 130 * n, n == 1 ? 270.0f : 244}, size);
  }
  Kit::AddLabel(window, "ScoreCaption", "Score:", {-100, 150}, {200, 50}, 38).alignment =
      TextAlignment::Right;
  popup.scoreText = Kit::AddLabel(window, "Score", "", {112, 150}, {200, 50}, 38);
  popup.scoreText->alignment = TextAlignment::Left;

  Node& stars = AddRewardTile(window, "StarsWon", -185);
  Kit::AddImage(stars, "Star", "ui/star", {0, 22}, {96, 96});
  popup.starText = Kit::AddHeading(stars, "Count", "", {0, -52}, {140, 44}, 36, Kit::Tone::Orange);

  Node& flower = AddRewardTile(window, "Flower", 0);
  // The popup gets the picture inside the tile, not the tile, so it can move the flower and leave
  // the tile in place. The coin pile below is handed over the same way.
  popup.lotusTransform = Kit::AddImage(flower, "Lotus", "ui/flower", {0, 22}, {104, 104}).node();
  popup.flowerBonusText = Kit::AddHeading(flower, "Count", "", {0, -52}, {140, 44}, 36, Kit::Tone::Rose);

  Node& coins = AddRewardTile(window, "CoinReward", 185);
  popup.coinTransform = Kit::AddImage(coins, "Pile", "flow/coin_pile", {0, 22}, {130, 104}).node();
  popup.coinBonusText = Kit::AddHeading(coins, "Count", "", {0, -52}, {140, 44}, 36, Kit::Tone::Orange);
}

void AddProgress(Node& window, UIPopupLevelCompleted& popup) {
  Ref<Text> themeCount;
  popup.themeprogressFill = AddBar(window, "Theme", "ui/book", {0, -105}, themeCount);
  popup.themeprogressText = themeCount;
  // The result of Find is used without a check, so the path must match the name given to AddBar.
  // Only the icon becomes a button; the bar beside it stays plain.
  Node& themes = *window.Find("Theme/Icon");
  themes.Add<Button>().onClick.Connect(&popup, [&popup] { popup.ShowThemePopup(); });

  Ref<Text> chestCount;
  popup.fillImage = AddBar(window, "StarChest", "ui/gift", {0, -172}, chestCount);
  popup.numText = chestCount;
  // The whole row is kept here, while the click below sits on its icon alone.
  popup.starChestObj = window.Find("StarChest");
  Node& chest = *window.Find("StarChest/Icon");
  chest.Add<Button>().onClick.Connect(&popup, [&popup] { popup.StarChestClaim(); });
}

void AddButtons(Node& window, UIPopupLevelCompleted& popup) {
  Button& bonus = Kit::AddButton(window, "Bonus", "", Kit::Tone::Blue, {-140, -292}, {262, 104});
  Kit::AddImage(bonus.node(), "Video", "ui/video", {-88, 5}, {62, 62});
  popup.multiBonusText = Kit::AddHeading(bonus.node(), "Label", "", {30, 5}, {170, 44}, 34, Kit::Tone::Blue);
  bonus.onClick.Connect(&popup, [&popup] { popup.BonusClick(); });
  // Both fields point at the same node, so switching one off switches off the other.
  popup.bonusBtn = bonus.node();
  popup.CoinB = bonus.node();

  Node& hint = Kit::AddBox(window, "TapToContinue", {140, -292}, {262, 104});
  Button& next = Kit::AddButton(hint, "Continue", "Continue", Kit::Tone::Green, {0, 0}, {262, 104});
  next.onClick.Connect(&popup, [&popup] { popup.ContinueClick(); });
  popup.FlowerB = next.node();
  // The box around the button is stored here and the button itself in FlowerB; hiding the box
  // hides the button too.
  popup.tapToContinue = hint;
}

}  // namespace

void BuildWinPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<UIPopupLevelCompleted>();
  popup.video = node.Add<VideoRequest>();
  // Read as time and value, the curve rises from 0 to 1.12 at 0.7 and then settles at 1, a small
  // overshoot before the end.
  popup.curve = Curve{{0, 0, 0}, {0.7f, 1.12f, 0}, {1, 1, 0}};
  const Kit::Window window = Kit::AddWindow(node, "Level Complete", {640, 840}, {0, 40});

  AddCounters(node, popup);
  AddRewards(window.node, popup);
  AddProgress(window.node, popup);
  AddButtons(window.node, popup);
}

}  // namespace tavik
