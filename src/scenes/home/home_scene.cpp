/*
 * Builds the whole home under one root: camera, room parent, canvas with its screens, effects and
 * controllers. The builders run first and return references, which go into later builders and at
 * last into the fields of the controllers. The order matters twice: a builder needs what earlier
 * ones returned, and on the canvas a later child lies above an earlier one. The currency bar, for
 * example, is passed to the HUD, the design controller and the tutorial.
 */
#include "core/ui/layers.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/dialog/dialogue_controller.h"
#include "decor/effects/design_item_effect_controller.h"
#include "decor/home/camera_setup.h"
#include "decor/home/game_decor_controller.h"
#include "decor/hud/direct_ui_view.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/items/design_controller.h"
#include "decor/rooms/room_scroll_page_view.h"
#include "decor/tutorial/tutorial_controller.h"
#include "decor/views/edit_room_ui_view.h"
#include "decor/views/selected_item_info_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"
#include "economy/currency/currency_ui_view.h"
#include "economy/effects/flying_coins_controller.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/home/home_builders.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/older_builders.h"
#include "scenes/scenes.h"
#include "services/ads/app_open_ad_manager.h"

namespace tavik {
namespace {

// The home camera shows a room of 70 units high.
constexpr float kHomeHalfHeight = 35;

/// The notice of a room that cannot be opened; hidden until the controller fills it.
Text& AddRoomFailure(Node& canvas) {
  Node& card = Kit::AddImage(canvas, "RoomFailure", "ui/window", {0, 60}, {600, 320}).node();
  // The card is hidden, not the text, so setting the text alone shows nothing; the card must be
  // activated as well.
  card.SetActive(false);
  return Kit::AddLabel(card, "Message", "", {0, 0}, {500, 200}, 34);
}

/// The shelf that the room stands on, under the bottom row and the banner.
void AddShelf(Node& canvas) {
  // 8 wider than the screen, so it reaches 4 past each side, and 6 higher than the band kept free
  // for the HUD.
  Image& shelf = Kit::AddImage(canvas, "Shelf", "home/tray", {}, {kScreenSize.x + 8, kHomeHudBand + 6});
  shelf.node().SetAnchor({0.5f, 0});
  // With the pivot on its lower edge, the shelf stands on the bottom of the screen and grows
  // upwards.
  shelf.node().SetPivot({0.5f, 0});
  shelf.node().SetAnchoredPosition({0, 0});
  shelf.raycastTarget = false;
}

}  // namespace

void BuildHomeScene(Node& root) {
  root.Add<AppOpenAdAtHome>();
  Camera& camera = Kit::AddCamera(root, "Camera", kHomeHalfHeight, CameraDepth::kScene);
  camera.isMain = true;
  camera.background = Rgb(0x7a4a22);  // the frame beside a room narrower than the screen

  Node& roomParent = root.AddChild("Room");
  Node& canvas = Kit::AddCanvas(root, "Canvas", camera, {Layer::kPanel, 0});

  auto& cameraSetup = root.AddChild("CameraSetup").Add<CameraSetup>();
  cameraSetup.cameras = {&camera};
  // The same band that the shelf covers, so the room's framing and the shelf must keep using one
  // constant.
  cameraSetup.bottomInset = kHomeHudBand;

  // First on the canvas, so everything made later lies over it.
  AddShelf(canvas);
  Text& failure = AddRoomFailure(canvas);  // behind every screen
  CurrencyUIView& currencyBar = BuildCurrencyBar(canvas);
  DirectUIView& hud = BuildHud(canvas, currencyBar);
  AddStarChestToHome(hud);
  AddMapEntry(*hud.Bottom);
  // BuildHud has already arranged the row once; this second call comes after AddMapEntry so that
  // the map button gets its place too.
  ArrangeBottomRow(*hud.Bottom);
  EditRoomUIView& editOverlay = BuildEditOverlay(canvas);
  // The parent of the flower text is the whole counter pill, and that is what the coin flight is
  // given.
  FlyingCoinsController& coins = BuildCoinFlight(root, *currencyBar.FlowerText->node().Parent());
  // One trigger serves both the bubble and the picker. It is made before them, so it lies beneath
  // them and does not cover their buttons.
  PointerDownTrigger& outside = BuildTapOutside(canvas);
  SelectedItemInfoUIView& bubble = BuildItemBubble(canvas, coins, outside);
  VariantSelectingUIView& picker = BuildVariantPicker(canvas, outside);
  RoomScrollPageView& pager = BuildRoomPager(canvas);
  DesignItemEffectController& effects = BuildItemEffects(root);
  PostDecorCompleteEffect& celebration = BuildCelebration(canvas, camera);
  DialogueController& dialogue = BuildDialoguePanel(canvas);
  // Last on the canvas to lie above the other screens, and after all its targets exist. The braces
  // fill TutorialTargets by position, so they must follow the order of its fields.
  TutorialController& tutorial =
      BuildTutorial(canvas, {&camera, &currencyBar, &hud, &bubble, &picker, &pager});

  Node& control = root.AddChild("GameDecorController");
  auto& design = control.Add<DesignController>();
  design.variantSelectView = picker;
  design.selectedItemInfoView = bubble;
  design.currencyView = currencyBar;
  design.editRoomView = editOverlay;
  design.itemEffectHandler = effects;

  // Shares a node with the design controller and refers to the same picker, bubble and edit
  // overlay.
  auto& director = control.Add<GameUITransitionDirector>();
  director.variantSelectView = picker;
  director.selectedItemInfoView = bubble;
  director.editRoomView = editOverlay;
  director.directView = hud;
  // The director takes the pager's node, not its view.
  director.roomPageView = pager.node();

  // Made last, so that its set-up finds every screen created.
  auto& decor = control.AddChild("Decor").Add<GameDecorController>();
  // The decor controller is given no HUD, picker or pager here; those are held by the design
  // controller and the director that it receives.
  decor.cameraSetup = cameraSetup;
  decor.designController = design;
  decor.uiTransitionDirector = director;
  decor.roomParent = roomParent;
  decor.roomFailureText = failure;
  decor.dialogueController = dialogue;
  decor.tutorialController = tutorial;
  decor.postDecorCompleteEffect = celebration;
}

}  // namespace tavik
