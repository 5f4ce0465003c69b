#pragma once

// The story, tutorial and celebration pieces of the home scene.

#include "engine/scene/node.h"

namespace tavik {

class Camera;
class CurrencyUIView;
class DialogueController;
class DirectUIView;
class PostDecorCompleteEffect;
class RoomScrollPageView;
class SelectedItemInfoUIView;
class TutorialController;
class VariantSelectingUIView;

DialogueController& BuildDialoguePanel(Node& canvas);
/// The banner and the confetti follow the camera; the closing glow lies on the canvas.
PostDecorCompleteEffect& BuildCelebration(Node& canvas, Camera& camera);

/// What the tutorials point at.
struct TutorialTargets {
  Camera* camera = nullptr;
  CurrencyUIView* currencyBar = nullptr;
  DirectUIView* hud = nullptr;
  SelectedItemInfoUIView* bubble = nullptr;
  VariantSelectingUIView* picker = nullptr;
  RoomScrollPageView* pager = nullptr;
};

/// Made above every other screen of the home.
TutorialController& BuildTutorial(Node& canvas, const TutorialTargets& targets);

// The home's small popups.
void BuildSettingsPopup(Node& node);
void BuildQuitPopup(Node& node);
void BuildSocialPopup(Node& node);
void BuildStarChestInfo(Node& node);
void BuildRatingPopup(Node& node);
void BuildPlayForFlowers(Node& node);
void BuildCollectionPopup(Node& node);

}  // namespace tavik
