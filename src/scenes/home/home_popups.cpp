// The small popups of the home: settings, rating, the social page, quitting, the star chest and flowers.

#include "decor/popups/popup_setting.h"
#include "decor/popups/small_home_popups.h"
#include "engine/ui/canvas_group.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// Sets both the number of stars and their centring in the row.
constexpr int kRatingStars = 5;

// Connects a click to a member function that takes nothing and returns nothing. The handler holds
// the popup by reference and the member pointer by value, so a temporary such as
// &PopupSetting::OnMusicChange is fine.
template <class Popup>
void Bind(Button& button, Popup& popup, void (Popup::*operation)()) {
  button.onClick.Connect(&popup, [&popup, operation] { (popup.*operation)(); });
}

// Window with a cross that calls CloseInternal, so it fits popup types that have that method. The
// popup component must already exist, as the handler refers to it.
template <class Popup>
Kit::Window AddPopupWindow(Node& node, Popup& popup, const std::string& title, Vec2 size) {
  const Kit::Window window = Kit::AddWindow(node, title, size);
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.CloseInternal(); });
  return window;
}

/// A row of the settings: its glyph, its name and a switch with an on and an off face.
Button& AddSwitchRow(Node& window, const std::string& glyph, const std::string& name, float y, Ref<Node>& on,
                     Ref<Node>& off) {
  Node& row = Kit::AddImage(window, name, "ui/inset", {0, y}, {480, 96}).node();
  Kit::AddImage(row, "Glyph", "ui/glyph_" + glyph, {-190, 0}, {56, 56}).preserveAspect = true;
  Kit::AddLabel(row, "Name", name, {-50, 0}, {200, 56}, 34).alignment = TextAlignment::Left;
  Node& toggle = Kit::AddBox(row, "Switch", {160, 0}, {130, 66});
  // The two faces lie exactly on each other and neither is hidden here. They go back through on
  // and off, so that the popup can show the one that fits the setting.
  on = Kit::AddImage(toggle, "On", "ui/switch_on", {}, {130, 66}).node();
  off = Kit::AddImage(toggle, "Off", "ui/switch_off", {}, {130, 66}).node();
  // The button sits on the box around both faces, so it works whichever of them is showing.
  return toggle.Add<Button>();
}

// The typed text and the hint fill the same place; the field gets both, the hint as its
// placeholder.
TextField& AddCodeField(Node& window, Vec2 at) {
  Node& field = Kit::AddImage(window, "Code", "ui/field", at, {300, 80}).node();
  // The field needs to receive taps, so this is set outright.
  field.Get<Image>()->raycastTarget = true;
  auto& input = field.Add<TextField>();
  input.text = Kit::AddLabel(field, "Text", "", {0, 2}, {270, 56}, 30);
  Text& hint = Kit::AddLabel(field, "Placeholder", "Code", {0, 2}, {270, 56}, 30);
  hint.color.a = 0.45f;
  input.placeholder = hint;
  return input;
}

}  // namespace

// The CanvasGroup is on the node before the popup is added, here and in the other builders below.
void BuildSettingsPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupSetting>();
  const Kit::Window window = AddPopupWindow(node, popup, "Settings", {600, 660});

  // AddSwitchRow writes the two faces straight into the popup's fields and returns the button for
  // Bind. The rows are 110 apart and 96 high, which leaves 14 between them.
  Bind(AddSwitchRow(window.node, "music", "Music", 150, popup.musicOn, popup.musicOff), popup,
       &PopupSetting::OnMusicChange);
  Bind(AddSwitchRow(window.node, "sound", "Sound", 40, popup.soundOn, popup.soundOff), popup,
       &PopupSetting::OnSourceChange);
  Bind(AddSwitchRow(window.node, "vibrate", "Vibration", -70, popup.vibrationOn, popup.vibrationOff), popup,
       &PopupSetting::OnVibrationChange);

  // The field ends at x = 70 and the Apply button starts at 80, so the two share a line without
  // touching.
  popup.inputField = AddCodeField(window.node, {-80, -195});
  Bind(Kit::AddButton(window.node, "Apply", "Apply", Kit::Tone::Blue, {165, -195}, {170, 84}), popup,
       &PopupSetting::ApplyInputCode);
}

// Starts with alpha 0, so the popup is invisible until something raises it; the rating and flower
// popups start the same way.
void BuildQuitPopup(Node& node) {
  node.Add<CanvasGroup>().alpha = 0;
  auto& popup = node.Add<PopupQuit>();
  const Kit::Window window = AddPopupWindow(node, popup, "Leaving?", {600, 480});
  Kit::AddLabel(window.node, "Message", "Mia and Grandpa Otto will keep the kettle warm. Quit the game?",
                {0, 40}, {500, 140}, 32);
  Button& stay = Kit::AddButton(window.node, "Stay", "Stay", Kit::Tone::Green, {-130, -120}, {230, 96});
  // Staying is the same as pressing the cross.
  stay.onClick.Connect(&popup, [&popup] { popup.CloseInternal(); });
  Bind(Kit::AddButton(window.node, "Quit", "Quit", Kit::Tone::Rose, {130, -120}, {230, 96}), popup,
       &PopupQuit::QuitGame);
}

// One action besides closing: the button runs OpenFanpage.
void BuildSocialPopup(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupLikeFanpage>();
  const Kit::Window window = AddPopupWindow(node, popup, "Join us", {600, 560});
  Kit::AddImage(window.node, "Heart", "ui/heart", {0, 100}, {150, 150}).preserveAspect = true;
  Kit::AddLabel(window.node, "Message", "Follow our page for news, tips and gifts from the house.", {0, -40},
                {500, 110}, 32);
  Bind(Kit::AddButton(window.node, "Open", "Visit page", Kit::Tone::Blue, {0, -165}, {300, 100}), popup,
       &PopupLikeFanpage::OpenFanpage);
}

void BuildStarChestInfo(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<UiPopupStarChest>();
  const Kit::Window window = AddPopupWindow(node, popup, "Star chest", {600, 600});
  Kit::AddImage(window.node, "Chest", "ui/gift", {0, 120}, {170, 170}).preserveAspect = true;
  Kit::AddImage(window.node, "Star", "ui/star", {90, 60}, {80, 80}).preserveAspect = true;
  // Left empty here and handed to the popup, which holds the only reference kept to it.
  popup.desTxt = Kit::AddLabel(window.node, "Description", "", {0, -50}, {500, 110}, 34);
  // Labelled "Play" but bound to Claim, so look there for what a tap does.
  Bind(Kit::AddButton(window.node, "Play", "Play", Kit::Tone::Green, {0, -190}, {260, 100}), popup,
       &UiPopupStarChest::Claim);
}

void BuildRatingPopup(Node& node) {
  node.Add<CanvasGroup>().alpha = 0;
  auto& popup = node.Add<PopupRate>();
  // Does not use AddPopupWindow, because the cross here must call Close and not CloseInternal.
  const Kit::Window window = Kit::AddWindow(node, "Enjoying the game?", {620, 600});
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.Close(); });
  Kit::AddLabel(window.node, "Message", "Tap a star to tell us how you like your home.", {0, 130}, {520, 90},
                32);

  // The popup gets both faces of a star, so it can switch them without looking up sprites itself.
  popup.starInactive = Sprites::Get("ui/star_empty");
  popup.starActive = Sprites::Get("ui/star");
  constexpr float kStarStep = 100;
  for (int i = 0; i < kRatingStars; ++i) {
    // Subtracting half of the last index centres the row: star 0 is at -200, star 2 at 0 and star
    // 4 at 200.
    Image& star = Kit::AddImage(window.node, "Star" + std::to_string(i), "ui/star_empty",
                                {(i - (kRatingStars - 1) / 2.0f) * kStarStep, 10}, {88, 88});
    star.preserveAspect = true;
    // i is captured by value, so each star keeps its own number. It counts from 0 and equals the
    // star's place in popup.stars, which is filled in the same order.
    star.node().Add<Button>().onClick.Connect(&popup, [&popup, i] { popup.StarClick(i); });
    popup.stars.push_back(star);
  }
  // "Not now" does the same as the cross; the button is also kept in the popup.
  popup.noButton = Kit::AddButton(window.node, "No", "Not now", Kit::Tone::Grey, {-135, -165}, {250, 96});
  popup.noButton->onClick.Connect(&popup, [&popup] { popup.Close(); });
  popup.rateButton = Kit::AddButton(window.node, "Rate", "Rate", Kit::Tone::Green, {135, -165}, {250, 96});
  Bind(*popup.rateButton, popup, &PopupRate::RateClick);
}

// Offers two ways on besides the cross: "Play now" runs GoGameScene and "Levels" runs
// GetMoreChallenges.
void BuildPlayForFlowers(Node& node) {
  node.Add<CanvasGroup>().alpha = 0;
  auto& popup = node.Add<PopupRequireChallenge>();
  const Kit::Window window = AddPopupWindow(node, popup, "More flowers", {600, 600});
  Kit::AddImage(window.node, "Flower", "ui/flower", {0, 130}, {150, 150}).preserveAspect = true;
  Kit::AddLabel(window.node, "Message", "You need more flowers. Win a level to earn one!", {0, -10},
                {500, 110}, 32);
  Bind(Kit::AddButton(window.node, "Play", "Play now", Kit::Tone::Green, {-130, -170}, {240, 100}), popup,
       &PopupRequireChallenge::GoGameScene);
  Bind(Kit::AddButton(window.node, "Levels", "Levels", Kit::Tone::Blue, {130, -170}, {240, 100}), popup,
       &PopupRequireChallenge::GetMoreChallenges);
}

}  // namespace tavik
