/*
 * Links popup types to the functions that build their nodes. Three plain popups are built here,
 * and the rest come from the builder headers of the other scenes. Each builder fills the node it
 * is given and adds the popup's component, whose text and button references it sets where the
 * component needs them.
 */
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_noti.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/home/home_builders.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/level_flow_builders.h"
#include "scenes/scenes.h"

namespace tavik {
namespace {

// Starts fully transparent and with no text; the message label is handed to the component, so the
// wording can change with each use.
void BuildToast(Node& node) {
  node.Add<CanvasGroup>().alpha = 0;
  Node& bar = Kit::AddImage(node, "Bar", "ui/toast", {0, 60}, {640, 150}).node();
  Text& message = Kit::AddLabel(bar, "Message", "", {0, 2}, {570, 110});
  message.color = kWhite;
  node.Add<PopupLiteMessage>().messageText = message;
}

// One window serves many questions: title, content and both captions start empty and are reached
// through the references set below.
void BuildDialog(Node& node) {
  node.Add<CanvasGroup>();
  const Kit::Window window = Kit::AddWindow(node, "", {620, 500});

  auto& dialog = node.Add<PopupNoti>();
  dialog.Title = window.title;
  dialog.Content = Kit::AddLabel(window.node, "Content", "", {0, 40}, {520, 220});
  // The buttons are 250 wide and centred 135 either side of the middle, so their inner edges lie
  // at -10 and 10, a gap of 20.
  dialog.backButton = Kit::AddButton(window.node, "Back", "", Kit::Tone::Rose, {-135, -145}, {250, 100});
  dialog.nextButton = Kit::AddButton(window.node, "Next", "", Kit::Tone::Green, {135, -145}, {250, 100});
  // The caption is looked up below the button, so this relies on AddButton having created a Text
  // there.
  dialog.backTxt = dialog.backButton->node().GetInChildren<Text>();
  dialog.nextTxt = dialog.nextButton->node().GetInChildren<Text>();
}

// Unlike the dialog, its wording is fixed here, so the component is given no references.
void BuildNoInternet(Node& node) {
  node.Add<CanvasGroup>();
  node.Add<PopupNoInternet>();
  Node& window = Kit::AddWindow(node, "No Internet", {580, 540}).node;
  window.Get<Image>()->raycastTarget = false;  // It has no button, so a tap anywhere closes it.
  Kit::AddImage(window, "Picture", "ui/no_internet", {0, 75});
  Kit::AddLabel(window, "Message", "Check your connection and try again.", {0, -90}, {460, 110});
  Kit::AddLabel(window, "Hint", "Tap to close", {0, -185}, {460, 40}, 26).color.a = 0.6f;
}

}  // namespace

// Names the builders without calling them. Two types may share one, as PopupCoinStore and
// PopupGetMoreGems do, but each type should appear once. Go by the builder when changing a loss
// popup: PopupGameLose is the out-of-moves window, and PopupGameLoseForceQuit the level-lost one.
std::vector<PopupSystem::PopupTypeTemplatePair> PopupList() {
  return {
      {PopupType::PopupLiteMessage, BuildToast},
      {PopupType::PopupNoti, BuildDialog},
      {PopupType::PopupNoInternet, BuildNoInternet},
      {PopupType::PopupGameStart, BuildPreLevelPopup},
      {PopupType::PopupToolStore, BuildToolStore},
      {PopupType::PopupGameWin, BuildWinPopup},
      {PopupType::PopupGameLose, BuildOutOfMovesPopup},
      {PopupType::PopupGameLoseForceQuit, BuildLevelLostPopup},
      {PopupType::PopupMenu, BuildLevelMenu},
      {PopupType::PopupNewRoomReward, BuildNewRoomGift},
      {PopupType::PopupReward, BuildRewardPopup},
      {PopupType::PopupCoinStore, BuildCoinStore},
      {PopupType::PopupGetMoreGems, BuildCoinStore},
      {PopupType::PopupStarterPack, BuildStarterPack},
      {PopupType::PopupStaminaReduceCooldown, BuildCooldownOffer},
      {PopupType::PopupStaminaStore, BuildLivesStore},
      {PopupType::PopupDailyBonus, BuildDailyBonus},
      {PopupType::PopupFreeGemAds, BuildFreeCoinLadder},
      {PopupType::PopupSetting, BuildSettingsPopup},
      {PopupType::PopupQuitGame, BuildQuitPopup},
      {PopupType::PopupLikeFanPage, BuildSocialPopup},
      {PopupType::PopupStarChest, BuildStarChestInfo},
      {PopupType::PopupRating, BuildRatingPopup},
      {PopupType::PopupRequirePlayMatch3, BuildPlayForFlowers},
      {PopupType::PopupCollection, BuildCollectionPopup},
  };
}

}  // namespace tavik
