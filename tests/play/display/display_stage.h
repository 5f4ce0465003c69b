#pragma once

// A play screen without cards: the level controller with its anchors, and everything that is drawn around
// the board. The display's own tests run on it, through the same taps as the game.

#include <cstdlib>
#include <filesystem>

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "core/ui/layers.h"
#include "play/display/game_ui_manager.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"
#include "support/journey_test.h"

namespace tavik {

class DisplayStage : public JourneyTest {
 protected:
  static constexpr const char* kStageName = "DisplayStage";

  void SetUp() override {
    BootToHome();
    engine().world().RegisterScene(kStageName, Build);
    engine().world().LoadScene(kStageName);
    Wait(0.5);
    game = GameManager::instance.Get();
    display = GameUIManager::instance.Get();
  }

  /// Sets the level up as the deal would, and lets the target row spin in.
  void StartLevel(int stage, int targetScore, int targetCombo = 0, int gold = 0, int blue = 0) {
    DataManager::stage = stage;
    game->targetScore = targetScore;
    game->targetCombo = targetCombo;
    game->targetCard = gold;
    game->blueCardCount = blue;
    PlayEvents::initialize.Emit();
    PlayEvents::canTouchUI.Emit(true);
    Wait(1.6);
  }

  /// Draws the frame into the folder named by TAVIK_SHOTS, when it is set.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("TAVIK_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Do("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
  }

  Vec2 ScreenPointOf(const std::string& path) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (target.at("path").get<std::string>().ends_with(path)) {
        return {target.at("at")[0].get<float>(), target.at("at")[1].get<float>()};
      }
    }
    ADD_FAILURE() << "no tap reaches " << path;
    return {0, 0};
  }

  GameManager* game = nullptr;
  GameUIManager* display = nullptr;

 private:
  static Node& AddAnchor(Node& board, const std::string& name, Vec3 at) {
    Node& anchor = board.AddChild(name);
    anchor.SetLocalPosition(at);
    return anchor;
  }

  static void Build(Node& root) {
    Camera& camera = Kit::AddCamera(root, "Camera", 18, CameraDepth::kScene);
    camera.isMain = true;
    Kit::AddImage(Kit::AddCanvas(root, "Background", camera, {Layer::kBackground}), "Theme",
                  "themes/theme_0");
    Node& table = Kit::AddCanvas(root, "Table", camera, {Layer::kBackground, 1});
    Kit::AddImage(table, "Table", "play/table", {0, -430}, {720, 420});

    TavikSolitaire::AudioManager::Build(root.AddChild("AudioManager"));
    Node& board = root.AddChild("Board");
    auto& game = board.AddChild("GameManager").Add<GameManager>();
    game.handTransform = AddAnchor(board, "Hand", {-3.4f, -9.5f, 0});
    game.usedTransform = AddAnchor(board, "Used", {1.0f, -9.5f, 0});
    game.bossTransform = AddAnchor(board, "Boss", {-7.6f, -9.5f, 0});
    game.saveTransform = AddAnchor(board, "Save", {4.4f, -9.5f, 0});

    Node& screens = root.AddChild("Scene");
    Node& playScene = Kit::AddCanvas(screens, "PlayScene", camera);
    BuildPlayScreen(camera, playScene, board);
    Kit::AddCanvas(root, "Panels", camera, {Layer::kPanel}).Add<PanelManager>();
  }
};

}  // namespace tavik
