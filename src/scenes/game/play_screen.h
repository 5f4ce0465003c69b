#pragma once

// The builders of what the player sees and touches on the play screen around the cards. The game scene calls
// each once, after it has made the level controller and its anchors.

namespace tavik {

class Camera;
class GameManager;
class GameUIManager;
class Node;

/// Everything below, around the board that `playWorld` holds: `playScene` is the play screen's canvas.
void BuildPlayScreen(Camera& camera, Node& playScene, Node& playWorld);

/// The display at the top (level, score, star bar, target row), the combo counter with its praise, the
/// flower count and the save-slot panel, under the play screen's canvas.
GameUIManager& BuildPlayDisplay(Node& playScene, GameManager& game);

/// The bottom bar: the menu and collection buttons, the three tools; and the undo button beside the piles.
void BuildToolBar(Node& playScene, GameUIManager& display, GameManager& game);

/// The banner that names the level's goal, at "/Scene/PlayScene/StartTip".
void BuildStartBanner(Node& playScene);

/// The effect spawner and its templates, in the board's world.
void BuildEffects(Node& root);

/// The tip overlay, its panels and the tutorial scripts.
void BuildTips(Node& root, Camera& camera, GameUIManager& display);

}  // namespace tavik
