/*
 * Builds the contents of three popups: out of moves, level lost and the menu within a level. Each
 * builder puts a canvas group and the popup's component on the node it is given, then fills a
 * window and stores references to the texts and nodes that the component works with. Presses call
 * back into that component, so it is added before the widgets whose callbacks capture it. The
 * helpers above the builders lay out the parts that the popups share.
 */
#include "economy/reward/video_request.h"
#include "levelflow/lose/level_fail.h"
#include "levelflow/lose/level_fail_force_quit.h"
#include "levelflow/menu/popup_menu.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/level_flow_builders.h"

namespace tavik {
namespace {

/// A heart with the life that leaving costs.
void AddLifeCost(Node& parent, Vec2 at) {
  Node& heart = Kit::AddImage(parent, "Life", "ui/heart", at, {120, 120}).node();
  Kit::AddBadge(heart, "-1", {44, -40});
}

// The kit button gets an empty caption, and the icon and text are added as children placed from
// `size`. At 262 by 104 the icon's middle stands at x -81, and the caption's box is 152 by 52 with
// type 41.6 high.
Button& AddIconButton(Node& parent, const std::string& name, const std::string& caption,
                      const std::string& icon, Kit::Tone tone, Vec2 at, Vec2 size) {
  Button& button = Kit::AddButton(parent, name, "", tone, at, size);
  Kit::AddImage(button.node(), "Icon", icon, {-size.x / 2 + 50, 5}, {56, 56}).preserveAspect = true;
  // The shift of 28 and the 110 taken off the width keep the text clear of the icon: on a button
  // 262 wide the caption spans -48 to 104, while the icon ends at -53.
  Kit::AddHeading(button.node(), "Caption", caption, {28, 5}, {size.x - 110, size.y * 0.5f}, size.y * 0.4f,
                  tone);
  return button;
}

// Both pictures lie in the same place and neither is hidden here, so whoever holds `on` and `off`
// decides which one shows. The press area is the switch alone, not the whole row. `name` is both
// the node's name and the text on the row.
void AddSwitch(Node& window, const std::string& name, const std::string& glyph, float y, Ref<Node>& on,
               Ref<Node>& off, std::function<void()> flip, const Object& owner) {
  Node& row = Kit::AddImage(window, name, "ui/inset", {0, y}, {440, 96}).node();
  Kit::AddImage(row, "Icon", "ui/glyph_" + glyph, {-170, 0}, {58, 58}).color = Kit::kBrown;
  Kit::AddLabel(row, "Name", name, {-40, 2}, {200, 50}, 34).alignment = TextAlignment::Left;
  Node& toggle = Kit::AddBox(row, "Switch", {140, 0}, {120, 64});
  on = Kit::AddImage(toggle, "On", "ui/switch_on", {0, 0}, {120, 64}).node();
  off = Kit::AddImage(toggle, "Off", "ui/switch_off", {0, 0}, {120, 64}).node();
  toggle.Add<Button>().onClick.Connect(&owner, std::move(flip));
}

}  // namespace

void BuildOutOfMovesPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<LevelFail>();
  popup.video = node.Add<VideoRequest>();
  const Kit::Window window = Kit::AddWindow(node, "Out of Moves", {620, 720}, {0, 80});

  Node& picture = Kit::AddImage(window.node, "Cards", "ui/tool_2", {0, 190}, {170, 170}).node();
  Node& count = Kit::AddImage(picture, "Count", "ui/pill", {0, -100}, {96, 52}).node();
  popup.toolCountTxt = Kit::AddLabel(count, "Value", "", {0, 2}, {84, 40}, 30);

  // This text and the next share one place, as do the offers and the Use button further down. They
  // are two faces of one popup and would overlap if both were shown.
  popup.buytoolDes = Kit::AddLabel(window.node, "BuyText", "Seven more cards in your hand pile, and play on!",
                                   {0, -2}, {500, 100}, 34);
  popup.usetoolDes = Kit::AddLabel(window.node, "UseText", "", {0, -2}, {500, 100}, 34);

  Node& offers = Kit::AddBox(window.node, "Offers", {0, -120}, {560, 110});
  AddIconButton(offers, "Video", "Free", "ui/video", Kit::Tone::Blue, {-138, 0}, {262, 104})
      .onClick.Connect(&popup, [&popup] { popup.Buy(); });
  AddIconButton(offers, "Coins", std::to_string(LevelFail::kExtraCardsPrice), "ui/coin", Kit::Tone::Orange,
                {138, 0}, {262, 104})
      .onClick.Connect(&popup, [&popup] { popup.BuyWithCoin(); });
  // The reference is to the box around both offers, so the video and the coin button can be shown
  // or hidden as one.
  popup.buyToolBtn = offers;

  Button& use =
      AddIconButton(window.node, "Use", "Use", "ui/tool_2", Kit::Tone::Green, {0, -120}, {300, 108});
  use.onClick.Connect(&popup, [&popup] { popup.Use(); });
  popup.useToolBtn = use.node();

  Kit::AddButton(window.node, "Quit", "Give Up", Kit::Tone::Rose, {0, -252}, {250, 92})
      .onClick.Connect(&popup, [&popup] { popup.Quit(); });
}

void BuildLevelLostPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<LevelFail_forceQuit>();
  const Kit::Window window = Kit::AddWindow(node, "Level Failed", {620, 600}, {0, 80});

  AddLifeCost(window.node, {0, 120});
  popup.targetComboText = Kit::AddLabel(window.node, "Reason", "", {0, -10}, {500, 70}, 38);
  Kit::AddLabel(window.node, "Hint", "Try again?", {0, -70}, {500, 46}, 30).color.a = 0.75f;

  AddIconButton(window.node, "Replay", "Replay", "ui/glyph_replay", Kit::Tone::Green, {-138, -190},
                {262, 104})
      .onClick.Connect(&popup, [&popup] { popup.Replay(); });
  AddIconButton(window.node, "Quit", "Quit", "ui/glyph_home", Kit::Tone::Rose, {138, -190}, {262, 104})
      .onClick.Connect(&popup, [&popup] { popup.Quit(); });
}

void BuildLevelMenu(Node& node) {
  node.Add<CanvasGroup>();
  auto& menu = node.Add<PopupMenu>();
  const Kit::Window window = Kit::AddWindow(node, "Menu", {580, 700}, {0, 80});

  // The rows are 96 high and 110 apart, which leaves 14 between them; a fourth row at this step
  // would stand at -160 and run into the buttons below.
  AddSwitch(
      window.node, "Music", "music", 170, menu.musicOn, menu.musicOff, [&menu] { menu.OnMusicChange(); },
      menu);
  AddSwitch(
      window.node, "Sound", "sound", 60, menu.soundOn, menu.soundOff, [&menu] { menu.OnSourceChange(); },
      menu);
  AddSwitch(
      window.node, "Vibration", "vibrate", -50, menu.vibrationOn, menu.vibrationOff,
      [&menu] { menu.OnVibrationChange(); }, menu);

  AddIconButton(window.node, "Replay", "Replay", "ui/glyph_replay", Kit::Tone::Green, {-128, -210},
                {240, 100})
      .onClick.Connect(&menu, [&menu] { menu.Replay(); });
  AddIconButton(window.node, "Quit", "Quit", "ui/glyph_home", Kit::Tone::Rose, {128, -210}, {240, 100})
      .onClick.Connect(&menu, [&menu] { menu.QuitLevel(); });
}

}  // namespace tavik
