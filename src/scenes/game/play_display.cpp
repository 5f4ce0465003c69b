/*
 * Builds the display of a running level: score, star bar, targets, combo, pile counts and the save
 * panel. BuildPlayScreen takes the GameManager from the world, has BuildPlayDisplay make the
 * GameUIManager, and passes that on to the tool bar and the tips. The helpers create the pictures
 * and hand them to small components, which GameUIManager holds. Game and display share one
 * CanvasGroup, and the pile counts and save panel take their places from the board's anchors.
 */
#include "core/ui/layers.h"
#include "engine/ui/canvas_group.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "scenes/game/play_layout.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

constexpr Color kScoreGold = Rgb(0xffc21e);
constexpr Color kScoreEdge = Rgb(0x7a3d12);
constexpr int kTargetElements = 7;  // The combo target, the first card slot and up to five target cards.
constexpr Sorting kSlotCanvas{Layer::kDefault, 5};
// Order 2 puts it over the felt, which has order 1 on the same layer.
constexpr Sorting kUnderTheCards{Layer::kBackground, 2};
constexpr float kStarSize = 64;
constexpr float kBarWidth = 232;

Text& AddScoreText(Node& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize) {
  Text& text = Kit::AddLabel(parent, name, "0", at, size, fontSize);
  text.alignment = TextAlignment::Left;
  text.wrap = false;
  text.color = kScoreGold;
  // The outline grows with the type: size 42 gives about 4.7.
  text.outlineWidth = fontSize / 9;
  text.outlineColor = kScoreEdge;
  return text;
}

Node& AddLevel(Node& display, UI_Level& level) {
  // The three pictures lie on the same spot, so no more than one should show at a time.
  for (int badge = 0; badge < 3; ++badge) {
    Node& picture = Kit::AddImage(display, "Difficulty" + std::to_string(badge),
                                  "play/difficulty_" + std::to_string(badge), {-316, 38}, {40, 44})
                        .node();
    level.dificultsText[badge] = picture;
  }
  Text& label = Kit::AddLabel(display, "Level", "Level", {-196, 38}, {200, 40}, 30);
  label.alignment = TextAlignment::Left;
  label.wrap = false;
  level.text = label;
  return label.node();
}

UI_StarSlider& AddStarBar(Node& display) {
  Node& bar = Kit::AddImage(display, "StarBar", "ui/bar_back", {-32, 24}, {kBarWidth + 14, 34}).node();
  auto& slider = bar.Add<UI_StarSlider>();
  Image& fill = Kit::AddImage(bar, "Fill", "ui/bar_fill", {0, 1}, {kBarWidth, 24});
  fill.fill = Fill::Horizontal;
  fill.fillAmount = 0;
  slider.slider = fill;
  // Start and End mark x -116 and 116, the two ends of the fill.
  slider.startPos = Kit::AddBox(bar, "Start", {-kBarWidth / 2, 0});
  slider.endPos = Kit::AddBox(bar, "End", {kBarWidth / 2, 0});
  Node& glint = Kit::AddImage(bar, "Glint", "play/bar_light", {}, {44, 44}).node();
  slider.sliderLight = glint;

  for (int index = 0; index < 3; ++index) {
    // Stars stand at their share of the bar: a threshold of 0.5 would give x 0, and 1 the right
    // end at 116.
    const float x = -kBarWidth / 2 + kBarWidth * UI_StarSlider::kStarThresholds[index];
    // Only the empty sockets differ in size, 64 in the middle and 38.4 at the sides; the stars are
    // all built at 64.
    const float scale = index == 1 ? 1.0f : 0.6f;
    Kit::AddImage(bar, "Socket" + std::to_string(index), "ui/star_empty", {x, 4}, Vec2(kStarSize * scale));
    Node& glow =
        Kit::AddImage(bar, "Light" + std::to_string(index), "play/star_light", {x, 4}, {120, 120}).node();
    glow.SetLocalScale(0);
    slider.light[index] = glow;
    slider.star[index] =
        Kit::AddImage(bar, "Star" + std::to_string(index), "ui/star", {x, 4}, Vec2(kStarSize)).node();
  }
  return slider;
}

UI_ScoreTarget& AddScoreTarget(Node& display) {
  Node& row = Kit::AddBox(display, "ScoreTarget", {-32, -28}, {kBarWidth, 34});
  auto& target = row.Add<UI_ScoreTarget>();
  Text& caption = Kit::AddLabel(row, "Caption", "Target", {-52, 0}, {96, 30}, 24);
  caption.alignment = TextAlignment::Right;
  caption.wrap = false;
  Text& number = Kit::AddLabel(row, "Score", "0", {48, 0}, {86, 30}, 26);
  number.alignment = TextAlignment::Left;
  number.wrap = false;
  target.socreText = number;
  target.mark = Kit::AddImage(row, "Done", "play/done", {112, 0}, {32, 33}).node();
  return target;
}

UI_CardTarget& AddTargetRow(Node& display) {
  Node& row = Kit::AddBox(display, "TargetRow");
  auto& targets = row.Add<UI_CardTarget>();
  targets.rowCentre = PlayLayout::kTargetRowCentre;
  targets.slotPitch = PlayLayout::kTargetPitch;
  targets.rowWidth = 150;
  targets.cardSprite = {Sprites::Get("play/target_gold"), Sprites::Get("play/target_blue")};
  // The slots are all made at the same point; UI_CardTarget has been given the centre and pitch
  // for spreading them.
  for (int element = 0; element < kTargetElements; ++element) {
    const std::string number = std::to_string(element);
    Node& slot = Kit::AddImage(row, "Slot" + number, "play/target_slot", {}, {48, 66}).node();
    slot.Add<Canvas>().sorting = kSlotCanvas;
    const std::string face = element == 0 ? "play/target_combo" : "play/target_gold";
    Node& card = Kit::AddImage(slot, "Card", face, {0, 0}, {46, 64}).node();
    Node& mark = Kit::AddImage(slot, "Mark", "play/done", {17, 24}, {30, 31}).node();
    // The three lists run in step, so one index names a slot, its card and its mark. Index 0 is
    // the combo target.
    targets.targetSlot.push_back(slot);
    targets.targetCard.push_back(card);
    targets.targetMark.push_back(mark);
  }
  Node& comboCard = *targets.targetCard[0];
  comboCard.SetActive(true);
  targets.targetComboText =
      Kit::AddHeading(*targets.targetSlot[0], "Combo", "0/0", {0, -15}, {48, 24}, 19, Kit::Tone::Rose);
  // The combo text was added after the mark and would cover it, so the mark goes back to the
  // front.
  targets.targetMark[0]->SetAsLastSibling();
  return targets;
}

UI_Combo& AddCombo(Node& playScene) {
  Node& panel =
      Kit::AddImage(playScene, "Combo", "play/combo_panel", Vec2(PlayLayout::kComboHidden), {200, 72}).node();
  // The counter gets its own node beside the panel, so that switching off the panel does not
  // switch it off too.
  auto& combo = playScene.AddChild("ComboCounter").Add<UI_Combo>();
  combo.comboGo = panel;
  combo.showPos = PlayLayout::kComboShown;
  combo.hidePos = PlayLayout::kComboHidden;
  for (const float x : {-116.0f, 116.0f}) {
    Node& fire = Kit::AddImage(panel, "Fire", "play/fire", {x, 16}, {58, 66}).node();
    // First in the child list, a flame is drawn behind the rest of the panel's contents. At x -116
    // or 116 its centre lies beyond the panel's half width of 100.
    fire.SetSiblingIndex(0);
    combo.fireGo.push_back(fire);
  }
  Kit::AddHeading(panel, "Word", "Combo", {-40, 2}, {110, 40}, 30, Kit::Tone::Rose);
  combo.numImage = {Kit::AddImage(panel, "Tens", "play/digit_combo_0", {42, 2}, {36, 48}),
                    Kit::AddImage(panel, "Units", "play/digit_combo_0", {72, 2}, {36, 48})};
  for (int digit = 0; digit < 10; ++digit)
    combo.numSprite[digit] = Sprites::Get("play/digit_combo_" + std::to_string(digit));
  panel.SetActive(false);

  Image& glow = Kit::AddImage(playScene, "PraiseLight", "play/praise_light", PlayLayout::kPraiseAt);
  Image& praise = Kit::AddImage(playScene, "Praise", "play/praise_0", PlayLayout::kPraiseAt);
  for (int index = 0; index < 8; ++index)
    combo.congratulateSprite[index] = Sprites::Get("play/praise_" + std::to_string(index));
  combo.congratulateImage = praise;
  combo.congratulateLightImage = glow;
  // The glow is hidden twice, by its alpha and by its node, so both have to change before it
  // shows.
  glow.color.a = 0;
  praise.node().SetActive(false);
  glow.node().SetActive(false);
  return combo;
}

// The save panel comes to rest behind the save slot, wherever the board puts it.
UI_SaveArea& AddSaveArea(Node& playScene, GameManager& game) {
  // These coordinates serve only when the board has set no save anchor.
  Vec2 rest{UI_SaveArea::kShownX, PlayLayout::kPileRowY};
  if (game.saveTransform) rest = PlayLayout::CanvasPointOf(game.saveTransform->Position());
  Node& behindCards = playScene.AddChild("SaveArea");
  behindCards.Add<Canvas>().sorting = kUnderTheCards;
  // The panel's shown and hidden x are fixed, so the holder takes up the difference to the real
  // place. If kShownX were 150 and the slot at 153, the holder would stand at 3 and the shown
  // panel at 3 + 150 = 153. The height is on the panel, so the holder's y stays 0.
  Node& holder = Kit::AddBox(behindCards, "Holder", {rest.x - UI_SaveArea::kShownX, 0});
  Node& panel =
      Kit::AddImage(holder, "Panel", "play/save_panel", {UI_SaveArea::kHiddenX, rest.y}, {120, 158}).node();
  Kit::AddHeading(panel, "Caption", "Save", {0, -96}, {110, 30}, 24, Kit::Tone::Green);
  panel.SetActive(false);
  return panel.Add<UI_SaveArea>();
}

Vec2 CanvasPointOr(const Ref<Node>& anchor, Vec2 fallback) {
  return anchor ? PlayLayout::CanvasPointOf(anchor->Position()) : fallback;
}

// The counts sit as badges on the lower right corner of their piles.
void AddPileCounts(Node& playScene, GameUIManager& display, GameManager& game) {
  const Vec2 corner = PlayLayout::kPileBadgeOffset;
  Node& hand =
      Kit::AddBox(playScene, "HandCount", CanvasPointOr(game.handTransform, PlayLayout::kHandAt) + corner);
  display.handCardCount = hand.Add<UI_HandCardCount>();
  display.handCardCount->handCount = Kit::AddBadge(hand, "0", {});

  Node& boss =
      Kit::AddBox(playScene, "BossCount", CanvasPointOr(game.bossTransform, PlayLayout::kBossAt) + corner);
  auto& bossCount = boss.Add<UI_BossCardCount>();
  bossCount.bossCount = Kit::AddBadge(boss, "0", {});
  // The text's parent is the whole badge. It starts hidden, unlike the hand's badge, which is left
  // on.
  bossCount.badge = bossCount.bossCount->node().Parent();
  bossCount.badge->SetActive(false);
  display.bossCardCount = bossCount;
}

}  // namespace

void BuildPlayScreen(Camera& camera, Node& playScene, Node& playWorld) {
  // The true argument makes the search take in inactive nodes, which is needed because the play
  // world is built switched off. The board must be built before this, as the result is
  // dereferenced at once.
  GameManager& game = *playWorld.GetInChildren<GameManager>(true);
  GameUIManager& display = BuildPlayDisplay(playScene, game);
  BuildToolBar(playScene, display, game);
  BuildStartBanner(playScene);
  BuildEffects(playWorld);
  BuildTips(playWorld, camera, display);
}

GameUIManager& BuildPlayDisplay(Node& playScene, GameManager& game) {
  auto& display = playScene.Add<GameUIManager>();
  // The game's own group wins, then one already on the screen, and only then is a new one added.
  // Game and display end up with the same group, so a change through either acts on one object.
  CanvasGroup* controls = game.eventSystem ? game.eventSystem.Get() : playScene.Get<CanvasGroup>();
  if (!controls) controls = &playScene.Add<CanvasGroup>();
  game.eventSystem = controls;
  display.eventSystem = controls;

  display.saveArea = AddSaveArea(playScene, game);
  AddPileCounts(playScene, display, game);

  Node& board =
      Kit::AddImage(playScene, "Display", "play/display", PlayLayout::kDisplayAt, PlayLayout::kDisplaySize)
          .node();
  board.Get<Image>()->raycastTarget = true;
  display.level = board.AddChild("LevelLabel").Add<UI_Level>();
  AddLevel(board, *display.level);
  display.currentScore = board.AddChild("CurrentScore").Add<UI_CurrentScore>();
  display.currentScore->scoreNum = AddScoreText(board, "Score", {-196, -16}, {210, 52}, 42);
  display.starSlider = AddStarBar(board);
  display.scoreTarget = AddScoreTarget(board);
  display.cardTarget = AddTargetRow(board);

  display.combo = AddCombo(playScene);

  // Added last, the clear sheet lies over what this function has built before it. It stays off
  // until gameBlockObj is switched on.
  Image& block = Kit::AddSheet(playScene, "GameBlock", kClear);
  block.node().SetActive(false);
  display.gameBlockObj = block.node();
  return display;
}

}  // namespace tavik
