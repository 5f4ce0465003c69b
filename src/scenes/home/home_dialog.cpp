// The story panel of the home: a band above, the speech box below, and the two speakers between them.

#include "decor/dialog/dialogue_controller.h"
#include "decor/dialog/dialogue_view.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// The band is a little wider than the speech box (720 against 700).
constexpr Vec2 kBandSize{720, 150};
constexpr Vec2 kBoxSize{700, 300};
constexpr float kBoxBottom = 40;  // above the bottom edge
constexpr Vec2 kCharacterSize{400, 660};
constexpr float kCharacterX = 170;
constexpr float kCharacterFeet = 200;  // how far above the bottom edge they stand

// The anchor goes first because the position is measured from it. With anchor {0.5, 0}, the
// position {0, 190} puts a node 190 above the middle of the parent's bottom edge.
Node& Pin(Node& node, Vec2 anchor, Vec2 at) {
  node.SetAnchor(anchor);
  node.SetAnchoredPosition(at);
  return node;
}

constexpr float kNameTagY = -175;  // from the speaker's middle: on the speech box's rim

// Builds one speaker as a box with a picture and a name tag, and hands it back hidden. The box is
// placed by its middle, so half its height is added to the feet: 200 + 660 / 2 = 530 above the
// bottom edge.
Node& AddCharacter(Node& view, const std::string& name, const std::string& title, const std::string& sprite,
                   float x) {
  Node& character =
      Pin(Kit::AddBox(view, name, {}, kCharacterSize), {0.5f, 0}, {x, kCharacterFeet + kCharacterSize.y / 2});
  Image& picture = Kit::AddImage(character, "Picture", sprite, {}, kCharacterSize);
  picture.preserveAspect = true;
  // The picture and the tag let taps through to the clear sheet, which lies behind the speakers.
  picture.raycastTarget = false;
  // The tag leans towards the middle of the screen: x = -170 moves it 76.5 to the right, and x =
  // 170 moves it 76.5 to the left.
  Image& tag = Kit::AddImage(character, "NameTag", "home/name_tag", {-x * 0.45f, kNameTagY}, {250, 64});
  tag.raycastTarget = false;
  Kit::AddHeading(tag.node(), "Name", title, {0, 3}, {220, 44}, 30, Kit::Tone::Rose);
  character.SetActive(false);
  return character;
}

}  // namespace

// The controller sits on the outer node, which stays active; the view sits on the child that is
// hidden below. Hiding the panel therefore does not switch off the controller's node.
DialogueController& BuildDialoguePanel(Node& canvas) {
  Node& root = canvas.AddChild("Dialogue");
  root.Stretch();
  auto& controller = root.Add<DialogueController>();

  Node& viewNode = root.AddChild("Panel");
  viewNode.Stretch();
  auto& view = viewNode.Add<DialogueView>();
  controller.view = view;

  // Fully transparent: the sheet is there to catch taps over the whole panel, through the trigger
  // added to it.
  Image& panel = Kit::AddSheet(viewNode, "Sheet", {0, 0, 0, 0});
  view.panel = panel;
  view.panelTrigger = panel.node().Add<PointerTrigger>();

  // The speakers stand behind the speech box.
  view.leftCharacter = AddCharacter(viewNode, "Mia", "Mia", "characters/mia_happy", -kCharacterX);
  view.rightCharacter = AddCharacter(viewNode, "Otto", "Grandpa Otto", "characters/otto_happy", kCharacterX);

  // Hung from the top edge by half its height (y = -75), so the band's upper rim meets the edge of
  // the screen.
  Node& band = Pin(Kit::AddImage(viewNode, "Top", "home/dialog_band", {}, kBandSize).node(), {0.5f, 1},
                   {0, -kBandSize.y / 2});
  band.Get<Image>()->raycastTarget = false;
  view.topPanel = band;
  Button& skip = Kit::AddButton(band, "Skip", "Skip", Kit::Tone::Orange, {250, -10}, {170, 76});
  view.skipButton = skip;

  // The middle is at 40 + 300 / 2 = 190, which leaves kBoxBottom free under the box.
  Node& box = Pin(Kit::AddImage(viewNode, "Bottom", "home/dialog_box", {}, kBoxSize).node(), {0.5f, 0},
                  {0, kBoxBottom + kBoxSize.y / 2});
  box.Get<Image>()->raycastTarget = false;
  view.botPanel = box;
  Text& line = Kit::AddLabel(box, "Line", "", {0, 20}, {600, 190}, 36);
  line.alignment = TextAlignment::Center;
  view.dialogText = line;
  Text& hint = Kit::AddLabel(box, "TapToContinue", "Tap anywhere to continue", {0, -108}, {500, 36}, 24);
  hint.color.a = 0.6f;
  view.tapAnywhereToContinueText = hint.node();

  band.SetActive(false);
  box.SetActive(false);
  viewNode.SetActive(false);
  // Comes last, when the view is attached, its fields are filled and the panel is hidden.
  controller.Initialize();
  return controller;
}

}  // namespace tavik
