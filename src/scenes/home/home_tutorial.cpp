// The overlay of the home's tutorials and the script's pointers into the other screens.

#include "decor/hud/direct_ui_view.h"
#include "decor/rooms/room_scroll_page_view.h"
#include "decor/tutorial/tutorial_controller.h"
#include "decor/tutorial/tutorial_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "decor/views/variant_element_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"
#include "economy/currency/currency_ui_view.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// Lets a little over a quarter of the screen's light through.
constexpr Color kDim{0.12f, 0.07f, 0.03f, 0.72f};
constexpr Vec2 kGuideSize{220, 360};
constexpr Vec2 kHintSize{420, 190};

// Builds the guide and her hint, and stores them in the view. The hint is a child of the overlay,
// not of the guide, so the two can be placed apart.
Node& BuildGuide(Node& overlay, TutorialView& view) {
  Node& guide = Kit::AddBox(overlay, "Guide", {}, kGuideSize);
  // Measured from the lower left corner to the middle of her feet, so a position says where she
  // stands.
  guide.SetAnchor({0, 0});
  guide.SetPivot({0.5f, 0});
  view.character = guide;

  Image& mia = Kit::AddImage(guide, "Mia", "characters/mia_happy", {0, 0}, kGuideSize);
  mia.preserveAspect = true;
  mia.raycastTarget = false;

  Image& bubble = Kit::AddImage(overlay, "Hint", "home/hint_box", {}, kHintSize);
  bubble.raycastTarget = false;
  view.textBaseImage = bubble.node();
  // The text keeps 30 free at each side and 25 above and below, within the hint box.
  Text& hint = Kit::AddLabel(bubble.node(), "Text", "", {0, 0}, kHintSize - Vec2(60, 50), 30);
  view.tutorialText = hint.node().Add<LocalizationText>();
  // Keeps the text from showing itself on waking.
  view.tutorialText->autoDisplayOnAwake = false;
  return guide;
}

}  // namespace

// Builds the overlay from back to front: blocking sheet, dimming, trigger, guide, hand. The
// currency bar, HUD and picker in targets are used without a check, so they must be set and
// already built, although the struct defaults them to null.
TutorialController& BuildTutorial(Node& canvas, const TutorialTargets& targets) {
  Node& overlay = canvas.AddChild("Tutorial");
  overlay.Stretch();
  auto& view = overlay.Add<TutorialView>();
  view.uiCamera = targets.camera;

  // Clear to the eye, but it covers the screen and takes taps through its trigger.
  Image& blocking = Kit::AddSheet(overlay, "Blocking", {0, 0, 0, 0});
  view.blockingPanel = blocking;
  view.blockingTrigger = blocking.node().Add<PointerTrigger>();

  Node& dim = overlay.AddChild("Dim");
  dim.Stretch();
  view.panelRenderer = dim.Add<CanvasGroup>();
  // Several sheets can leave an opening between them, which one sheet could not. They ignore taps,
  // so blocking is left to the sheet behind them.
  for (int i = 0; i < 4; ++i) {
    Image& sheet = Kit::AddSheet(dim, "Sheet" + std::to_string(i), kDim, {}, {});
    sheet.raycastTarget = false;
    view.dimSheets[i] = sheet.node();
  }
  Image& rim = Kit::AddImage(dim, "Hole", "home/hole_rim", {}, {100, 100});
  rim.raycastTarget = false;
  view.spriteMask = rim.node();

  Image& trigger = Kit::AddSheet(overlay, "Trigger", {1, 1, 1, 0}, {}, {100, 100});
  view.triggerButton = trigger.node().Add<Button>();
  // A scale of 1 means that the button does not change size when pressed.
  view.triggerButton->pressedScale = 1;
  trigger.node().SetActive(false);

  BuildGuide(overlay, view);
  Image& hand = Kit::AddImage(overlay, "Hand", "ui/hand", {}, {});
  hand.raycastTarget = false;
  // The hand is placed by a point 30% across and 90% up its picture, not by its middle.
  hand.node().SetPivot({0.3f, 0.9f});
  view.handRoot = hand.node();

  // Beside the overlay, not under it: the script must be there to take its steps away with the scene even
  // when the overlay has never been shown.
  auto& controller = canvas.AddChild("TutorialScript").Add<TutorialController>();
  controller.view = view;
  controller.selectItemInfo = targets.bubble;
  // The script points at the picker's first element; with an empty picker the field is left as it
  // was.
  if (!targets.picker->elements.empty()) controller.variantButton = targets.picker->elements.front()->button;
  controller.applyButton = targets.picker->applyButton;
  controller.coinIconImage = targets.currencyBar->FlowerText->node().Parent();
  controller.playButton = targets.hud->playButton;
  // Found by the name that BuildHud gives the button; without a match the field stays unset.
  if (Node* rooms = targets.hud->Bottom->Find("Rooms")) controller.enterRoomPageButton = rooms->Get<Button>();
  controller.roomScrollPageView = targets.pager;

  // Hides the overlay only; the script's node beside it stays active.
  overlay.SetActive(false);
  return controller;
}

}  // namespace tavik
