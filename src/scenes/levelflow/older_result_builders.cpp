// The older result windows of the card scene: passed, retry, failed and the offer to continue.

#include <fmt/format.h>

#include "core/localization/language.h"
#include "engine/ui/layout_group.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/older/panel_continue.h"
#include "levelflow/older/panel_fail.h"
#include "levelflow/older/panel_pass.h"
#include "levelflow/older/result_texts.h"
#include "levelflow/older/scene_widgets.h"
#include "scenes/levelflow/farm_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

// Builds the node trees of four result windows under the panel manager and hands their parts to
// the panel components that run them. Each builder asks OlderPanelKit for a hidden panel node and
// its body, puts the component on the panel node, then fills a window inside the body. Control
// runs from a button's click through a lambda to a method of the component. Data runs the other
// way, through the texts, images and nodes that the builder stores in the component's fields. The
// pass panel also gets a lettering for each language, laid out letter by letter from a table of
// step widths.
constexpr Vec2 kWindow{600, 760};
constexpr int kTargetSlots = 4;
constexpr Vec2 kTargetCard{84, 110};
constexpr float kTargetSpacing = 42;
constexpr Vec2 kTargetMark{44, 44};
// A mark is 44 wide on a card of 84 by 110, so at {30, -40} it reaches 52 across and 62 down from
// the card's centre, hanging 10 and 7 over the corner.
constexpr Vec2 kTargetMarkAt{30, -40};
constexpr Vec2 kReplayAt{-235, 110};  // Beside the stars: play the level just won again.
constexpr Vec2 kShareAt{235, 110};
constexpr Vec2 kVictoryAt{0, 495};  // Over the window's ribbon, from where the letters rise.
constexpr float kLetterStep = 64;
constexpr float kNarrowLetterStep = 40;
constexpr float kWideLetterStep = 92;
constexpr float kWordStep = 180;
constexpr float kVictoryLift = 1;  // in the camera's units
constexpr float kTwinkleX = 290;
constexpr float kTwinkleY = 40;
constexpr float kTwinkleFrame = 0.15f;
constexpr int kVictoryOrder = 5;

using OlderPanelKit::Localize;

constexpr Vec2 kCaptionButton{260, 100};

// The continue panel's offer button, and under it the row of the wheel, giving up and the reminder. The row
// stands high enough that the wheel's clock keeps clear of the window's lower edge.
constexpr float kContinueOfferY = -25;
constexpr float kContinueRowY = -180;

// The same button as the kit's language button, but 260 by 100 by default where the kit's own
// default is 300 by 104.
Button& AddCaptionButton(Node& parent, const std::string& name, const LanguageTexts& texts, Kit::Tone tone,
                         Vec2 at, Vec2 size = kCaptionButton) {
  return OlderPanelKit::AddLanguageButton(parent, name, texts, tone, at, size);
}

/// The lettering's word in each language of `kLanguageOrder`: the name of its sprites, and for each letter
/// how wide a step it takes: n a letter, i a narrow one, w a wide sign, W a whole word whose letters join.
struct VictoryWord {
  const char* code;
  // One character for each sprite, so the length must match the number of pictures that the word
  // has.
  std::string_view steps;
};
// Rows are matched to languages by position alone, so they must keep the order of
// `kLanguageOrder`. A row too many does not compile, but a missing one does: it would be filled
// with a null code and no steps.
constexpr VictoryWord kVictoryWords[kLanguageCount] = {
    {"en", "ninnnnn"},  {"es", "ninnnnin"}, {"pt", "ninnnin"}, {"ar", "W"},
    {"fr", "ninnninn"}, {"ja", "ww"},       {"de", "ninn"},    {"ko", "ww"},
    {"zh", "ww"},       {"hi", "W"},        {"ru", "nnnnnn"},  {"it", "ninnnnin"},
};

// An unknown character falls to the default and counts as a normal letter, so a slip in the table
// shows as wrong spacing and not as an error.
float LetterStep(char kind) {
  switch (kind) {
    case 'i':
      return kNarrowLetterStep;
    case 'w':
      return kWideLetterStep;
    case 'W':
      return kWordStep;
    default:
      return kLetterStep;
  }
}

/// The lettering's sprites lie in front of the panels' canvas.
void AddPanelLayer(Node& node) {
  auto& layer = node.Add<SetLayer>();
  layer.layerName = "Panel";
  layer.sortingOrder = kVictoryOrder;
}

// Builds one language's word, centred on its parent. The first pass over the steps sums the width,
// the second places each letter at the middle of its own step. For "ninnnnn" the width is 6 * 64 +
// 40 = 424, so x starts at -212; the first letter stands at -180 and the narrow second one at
// -128.
TextEffectVictory& AddLettering(Node& parent, const VictoryWord& word) {
  Node& lettering = Kit::AddBox(parent, word.code, {}, {560, 100});
  // Every language's word is built at the same spot, so each starts hidden and waits for the pass
  // panel to pick one.
  lettering.SetActive(false);
  auto& effect = lettering.Add<TextEffectVictory>();
  effect.liftMagnitude = kVictoryLift;
  float width = 0;
  for (const char kind : word.steps) width += LetterStep(kind);
  float x = -width / 2;
  for (std::size_t i = 0; i < word.steps.size(); ++i) {
    Node& letter = lettering.AddChild(fmt::format("Letter{}", i));
    letter.SetLocalPosition(x + LetterStep(word.steps[i]) / 2, 0);
    x += LetterStep(word.steps[i]);
    // The sprite's number is the letter's index from 0: the English word takes flow/victory_en_0
    // to flow/victory_en_6, and a joined word, with its single W, takes just number 0.
    const Sprite* sprite = Sprites::Get(fmt::format("flow/victory_{}_{}", word.code, i));
    // The sprite sits on a child, while the effect is given the letter node above it, so whatever
    // moves the letter carries the picture along.
    letter.AddChild("Sprite").Add<SpriteRenderer>(sprite, 1.0f);
    effect.characters.emplace_back(&letter);
  }
  AddPanelLayer(lettering);  // when the lettering is first shown
  return effect;
}

/// The lettering over the window in every language, of which the pass panel shows the stored one, with a
/// twinkle at each end.
void AddVictoryLettering(Node& panel, PanelPass& pass) {
  Node& victory = Kit::AddBox(panel, "Victory", kVictoryAt, {560, 100});
  for (int language = 0; language < kLanguageCount; ++language) {
    // The index here is the language's place in `kLanguageOrder`, the same one that picks the row
    // of the table.
    pass.victory[language] = AddLettering(victory, kVictoryWords[language]);
  }
  for (const float side : {-1.0f, 1.0f}) {
    Node& twinkle = victory.AddChild(side < 0 ? "TwinkleLeft" : "TwinkleRight");
    twinkle.SetLocalPosition(side * kTwinkleX, kTwinkleY);
    auto& frames = twinkle.Add<SpriteAni>();
    frames.spriteRenderer = twinkle.Add<SpriteRenderer>(Sprites::Get("particles/sparkle"), 1.0f);
    // The star comes twice, before and after the dot, so that the twinkle passes through it both
    // on the way down and on the way back. The first picture is the one the renderer already
    // starts with.
    for (const char* name : {"particles/sparkle", "particles/star", "particles/soft_dot", "particles/star"})
      frames.sprite.push_back(Sprites::Get(name));
    frames.time = kTwinkleFrame;
  }
  AddPanelLayer(victory);
}

// The component goes on the body's parent, which is the panel's own node. The lambdas capture a
// reference to that component and not to a local, so they stay good after this function returns,
// for as long as the component lives.
void BuildPass(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Pass");
  auto& pass = body.Parent()->Add<PanelPass>();
  const Kit::Window window = Kit::AddWindow(body, "Level 1", kWindow, {0, 60});
  pass.levelText = window.title;
  Button& close = Kit::AddCloseButton(window.node);
  close.onClick.Connect(&pass, [&pass] { pass.Exit(); });
  pass.exit = close.node();

  for (int i = 0; i < 3; ++i) {
    // The middle star is raised and larger: the three stand at {-150, 180}, {0, 200} and {150,
    // 180}, with sizes 120, 150 and 120.
    const Vec2 at{(i - 1) * 150.0f, i == 1 ? 200.0f : 180.0f};
    const float size = i == 1 ? 150 : 120;
    Kit::AddImage(window.node, fmt::format("Slot{}", i), "ui/star", at, Vec2(size)).color =
        Color{0.5f, 0.4f, 0.3f, 0.35f};
    // The glow is added between the slot and the star and is 1.8 times their size, 216 or 270, so
    // it shows around the star's edge. Glows and stars are stored in the same left to right order,
    // so one index means the same place in both.
    pass.particle.push_back(
        Kit::AddImage(window.node, fmt::format("Sparkle{}", i), "ui/glow", at, Vec2(size * 1.8f)).node());
    pass.star[i] = Kit::AddImage(window.node, fmt::format("Star{}", i), "ui/star", at, Vec2(size)).node();
  }
  pass.scoreText =
      Kit::AddHeading(window.node, "Score", "Score : 00000", {0, 60}, {480, 70}, 46, Kit::Tone::Orange);

  // The piggy bank strip and the Normal box below share one place and size. The panel gets both
  // nodes, so that it can show one in place of the other.
  Node& strip = Kit::AddImage(window.node, "PiggyBank", "ui/inset", {0, -70}, {480, 130}).node();
  pass.piggyBankImage = Kit::AddImage(strip, "Piggy", "offers/piggy", {-150, 0}, {130, 106});
  pass.piggyBankImage->preserveAspect = true;
  pass.piggyBankGoldCountText =
      Kit::AddHeading(strip, "Saved", "0", {70, 0}, {220, 64}, 48, Kit::Tone::Orange);
  Kit::AddImage(strip, "Coin", "ui/coin", {190, 0}, {56, 56});
  pass.piggyBankGo = strip;
  Node& normal = Kit::AddBox(window.node, "Normal", {0, -70}, {480, 130});
  Kit::AddImage(normal, "Flower", "ui/flower", {-150, 0}, {100, 100}).preserveAspect = true;
  Kit::AddImage(normal, "Heart", "ui/heart", {150, 0}, {90, 84}).preserveAspect = true;
  Kit::AddImage(normal, "Gift", "ui/gift", {0, 6}, {110, 110}).preserveAspect = true;
  pass.normalGo = normal;

  // At 240 wide and 135 off the centre, the two buttons span -255 to -15 and 15 to 255, leaving a
  // gap of 30. The default width of 260 would cut it to 10.
  Button& next =
      AddCaptionButton(window.node, "Next", ResultTexts::kNext, Kit::Tone::Blue, {-135, -250}, {240, 100});
  Button& go =
      AddCaptionButton(window.node, "Continue", OlderTexts::kPlay, Kit::Tone::Green, {135, -250}, {240, 100});
  next.onClick.Connect(&pass, [&pass] { pass.Next(); });
  go.onClick.Connect(&pass, [&pass] { pass.Continue(); });
  pass.button = {next.node(), go.node()};
  AddVictoryLettering(*body.Parent(), pass);  // beside the body, which grows in from nothing

  Button& replay = Kit::AddRoundButton(window.node, "EnterLevel", "replay", Kit::Tone::Green, kReplayAt);
  replay.onClick.Connect(&pass, [&pass] { pass.EnterLevel(); });
  Button& share = Kit::AddRoundButton(window.node, "Share", "share", Kit::Tone::Blue, kShareAt);
  share.onClick.Connect(&pass, [&pass] { pass.Share(); });
}

// The smallest of the four windows: the round picture with its glyph is plain decoration, and just
// the caption button and the close button react to a click.
void BuildRetry(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Retry");
  auto& retry = body.Parent()->Add<PanelRetry>();
  const Kit::Window window = Kit::AddWindow(body, "Level 1", {560, 520}, {0, 60});
  retry.levelText = window.title;
  Kit::AddCloseButton(window.node).onClick.Connect(&retry, [&retry] { retry.Exit(); });
  Kit::AddImage(window.node, "Replay", "ui/round_blue", {0, 60}, {170, 170});
  Kit::AddImage(window.node, "Glyph", "ui/glyph_replay", {0, 64}, {110, 110});
  Button& again = AddCaptionButton(window.node, "Retry", ResultTexts::kRetry, Kit::Tone::Green, {0, -130});
  again.onClick.Connect(&retry, [&retry] { retry.Retry(); });
  retry.button = {again.node()};
}

// Fills the window with every target card a level might need; the panel receives the cards, their
// marks and both sets of sprites to set them up from.
void BuildFail(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Fail");
  auto& fail = body.Parent()->Add<PanelFail>();
  const Kit::Window window = Kit::AddWindow(body, "Level 1", kWindow, {0, 60});
  fail.levelText = window.title;
  Kit::AddCloseButton(window.node).onClick.Connect(&fail, [&fail] { fail.Exit(); });

  Localize(Kit::AddLabel(window.node, "Caption", "", {0, 230}, {480, 50}, 34), ResultTexts::kLevelFailed);
  Node& heart = Kit::AddImage(window.node, "Heart", "ui/heart", {0, 130}, {130, 120}).node();
  fail.heartCount = Kit::AddHeading(heart, "Count", "5", {0, 4}, {90, 60}, 50, Kit::Tone::Rose);

  // The targets that a level has stand in the middle of their row, each with its mark on its corner.
  Node& row = Kit::AddImage(window.node, "Targets", "ui/inset", {0, -20}, {520, 170}).node();
  // The layout group places the cards, which is why they are added with an empty position. Four
  // cards take 4 * 84 + 3 * 42 = 462 of the strip's 520 units, and each further one adds 126.
  auto& layout = row.Add<LayoutGroup>();
  layout.spacing = {kTargetSpacing, 0};
  layout.childAlignment = ChildAlignment::Center;
  Node& combo = Kit::AddImage(row, "Combo", "play/target_combo", {}, kTargetCard).node();
  combo.Get<Image>()->preserveAspect = true;
  fail.comboCard = combo;
  fail.comboMark = Kit::AddImage(combo, "Mark", "ui/tick", kTargetMarkAt, kTargetMark);
  for (int i = 0; i < kTargetSlots; ++i) {
    Image& card = Kit::AddImage(row, fmt::format("Target{}", i), "play/target_gold", {}, kTargetCard);
    card.preserveAspect = true;
    fail.normalCard.push_back(card);
    // Card and mark are pushed in the same turn of the loop, so entry i of both lists belongs to
    // the same target.
    fail.noramlMark.push_back(Kit::AddImage(card.node(), "Mark", "ui/tick", kTargetMarkAt, kTargetMark));
  }
  // Entry 0 of each list is the picture that the cards and marks above are built with, and entry 1
  // the alternative, so the order matters.
  fail.markSprite = {Sprites::Get("ui/tick"), Sprites::Get("ui/close")};
  fail.cardSprite = {Sprites::Get("play/target_gold"), Sprites::Get("play/target_blue")};

  Button& retry = AddCaptionButton(window.node, "Retry", ResultTexts::kRetry, Kit::Tone::Green, {0, -240});
  retry.onClick.Connect(&fail, [&fail] { fail.Retry(); });
  fail.button = {retry.node()};
}

// Unlike the other three windows this one has no close button: the player leaves through Use, Buy
// or GiveUp, and the title is a fixed caption instead of a level's name.
void BuildContinue(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Continue");
  auto& panel = body.Parent()->Add<PanelContinue>();
  const Kit::Window window = Kit::AddWindow(body, "", kWindow, {0, 60});
  Localize(window.title, ResultTexts::kContinue);

  Node& slots = Kit::AddBox(window.node, "Tools", {0, 200}, {540, 200});
  for (int i = 0; i < 3; ++i) {
    Node& tile =
        Kit::AddImage(slots, fmt::format("Tool{}", i), "ui/tile", {(i - 1) * 170.0f, -45}, {140, 140}).node();
    Kit::AddImage(tile, "Icon", fmt::format("ui/tool_{}", i), {0, 4}, {110, 110}).preserveAspect = true;
    Text& count = Kit::AddBadge(tile, "1", {52, -52});
    panel.toolGo[i] = tile;
    panel.toolCount[i] = count;
    // The mark is the node around the count's text, kept so that the whole badge can be switched
    // and not just its number.
    panel.toolCountMark[i] = count.node().Parent();
  }

  // Use and Buy are built at the same point, {0, -25}, and would cover each other if both were
  // shown. The panel holds both nodes to choose between them.
  Button& use =
      AddCaptionButton(window.node, "Use", ResultTexts::kUse, Kit::Tone::Green, {0, kContinueOfferY});
  use.onClick.Connect(&panel, [&panel] { panel.Use(); });
  panel.use = use.node();
  // AddPriceButton returns the price text and hands the button back through this pointer, so it
  // may be used only after that call.
  Button* buy = nullptr;
  panel.priceText = OlderPanelKit::AddPriceButton(window.node, "Buy", "ui/coin", Kit::Tone::Orange,
                                                  {0, kContinueOfferY}, buy);
  buy->onClick.Connect(&panel, [&panel] { panel.Buy(); });
  panel.buy = buy->node();

  Node& spin = Kit::AddImage(window.node, "Spin", "ui/round_cream", {-180, kContinueRowY}, {130, 130}).node();
  Kit::AddImage(spin, "Wheel", "offers/wheel", {0, 6}, {100, 100});
  // AddImage makes just a picture, so the wheel needs a Button of its own to take clicks.
  spin.Add<Button>().onClick.Connect(&panel, [&panel] { panel.Spin(); });
  panel.timeText = Kit::AddHeading(spin, "Timer", "01:00:00", {0, -78}, {160, 40}, 28, Kit::Tone::Blue);
  panel.spinSlot = spin;

  Button& tip = Kit::AddRoundButton(window.node, "Tip", "help", Kit::Tone::Blue, {180, kContinueRowY});
  tip.onClick.Connect(&panel, [&panel] { panel.ShowTip(); });
  // Narrowed to 200, so that it spans -100 to 100 and stays 15 clear of the wheel, whose edge is
  // at -115.
  Button& giveUp = AddCaptionButton(window.node, "GiveUp", ResultTexts::kGiveUp, Kit::Tone::Rose,
                                    {0, kContinueRowY}, {200, 84});
  giveUp.onClick.Connect(&panel, [&panel] { panel.Fail(); });
  panel.button = {use.node(), buy->node(), giveUp.node()};

  Image& mask = Kit::AddSheet(body, "TipMask", Color{0.1f, 0.05f, 0.02f, 0.6f});
  // A tap on the mask closes the tip. The lambda reads `tipMask` when the tap comes, so it does no
  // harm that the field is set on the line after.
  mask.node().Add<Button>().onClick.Connect(&panel, [&panel] { panel.tipMask->SetActive(false); });
  panel.tipMask = mask.node();
  Node& bubble = Kit::AddImage(mask.node(), "Tip", "ui/toast", {0, 40}, {600, 180}).node();
  Kit::AddImage(bubble, "Gold", "play/target_gold", {-220, 4}, {80, 110}).preserveAspect = true;
  panel.tipText = Kit::AddLabel(bubble, "Text", "", {50, 4}, {420, 140}, 34);
  panel.tipText->color = kWhite;
  panel.tipSlot = bubble;
  // The bubble is a child of the mask, so hiding the mask hides the tip with it, and showing the
  // mask brings back both.
  mask.node().SetActive(false);
}

}  // namespace

// Adds the panels to the manager in this order, each hidden. It does not look for panels already
// there, so a second call on the same manager would add a second set.
void BuildOlderResultPanels(Node& panelManager) {
  BuildPass(panelManager);
  BuildRetry(panelManager);
  BuildFail(panelManager);
  BuildContinue(panelManager);
}

}  // namespace tavik
