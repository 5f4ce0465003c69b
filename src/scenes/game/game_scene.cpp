/*
 * Assembles the whole game scene under one root: camera, managers, the four switchable screens and
 * the panels. SolitaireSceneManager holds a group of nodes for each screen, and only the main
 * screen starts active. Nodes made by one builder are passed on to later ones, so the calls depend
 * on their order.
 */
#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "core/ui/layers.h"
#include "engine/ui/canvas_group.h"
#include "levelflow/older/scene_widgets.h"
#include "play/game_manager.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/older_offer_builders.h"
#include "scenes/game/board_builder.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/farm_builders.h"
#include "scenes/levelflow/level_flow_builders.h"
#include "scenes/levelflow/older_builders.h"
#include "scenes/scenes.h"
#include "services/host/system_notify.h"

namespace tavik {

void BuildGameScene(Node& root) {
  // 18 is half the view's height, which matches the 36 units the board is laid out for.
  Camera& camera = Kit::AddCamera(root, "Camera", 18, CameraDepth::kScene);
  camera.isMain = true;
  camera.node().Add<SetSize>();
  FollowTheme(Kit::AddImage(Kit::AddCanvas(root, "Background", camera, {Layer::kBackground}), "Theme",
                            "themes/theme_0"));

  Node& managers = root.AddChild("SolitaireManager");
  managers.AddChild("DataManager").Add<DataManager>();
  TavikSolitaire::AudioManager::Build(managers.AddChild("AudioManager"));
  auto& host = root.AddChild("SystemNotify").Add<SystemNotify>();

  Node& screens = root.AddChild("Scene");
  const auto addGroup = [&](const std::string& name, bool shown) -> SolitaireSceneManager::Group {
    Node& canvas = Kit::AddCanvas(screens, name, camera);
    canvas.SetActive(shown);
    return {canvas};
  };
  auto& switcher = screens.Add<SolitaireSceneManager>();
  switcher.mainGo = addGroup("MainScene", true);
  BuildMainScreen(*switcher.mainGo.front());
  switcher.levelGo = addGroup("LevelScene", false);
  Node& farmButton = BuildLevelMap(*switcher.levelGo.front());
  // Comes after BuildLevelMap, since it looks for the map's menu button on this canvas.
  AddPromotionIcons(*switcher.levelGo.front());
  host.gift = {AddVideoGiftIcon(*switcher.levelGo.front())};
  switcher.playGo = addGroup("PlayScene", false);
  Node& playWorld = root.AddChild("PlayWorld");
  playWorld.SetActive(false);
  // The play screen has two roots, the canvas and the world, and both belong to its group so that
  // they can be switched together. The canvas must stay first, as front() is used for it below.
  switcher.playGo.emplace_back(playWorld);
  // The board comes first, because BuildPlayScreen looks up its GameManager and reuses the
  // CanvasGroup set here.
  BuildBoard(playWorld).eventSystem = &switcher.playGo.front()->Add<CanvasGroup>();
  BuildPlayScreen(camera, *switcher.playGo.front(), playWorld);
  switcher.feedGo = addGroup("FeedScene", false);

  BuildFarm(*switcher.feedGo.front());

  Node& panels = Kit::AddCanvas(root, "Panels", camera, {Layer::kPanel});
  panels.Add<PanelManager>();
  BuildLevelFlowPanels(panels);
  BuildEconomyPanels(panels);
  BuildOlderPanels(panels, farmButton);
  BuildFarmPanels(panels);
  BuildOlderResultPanels(panels);
  BuildOlderOfferPanels(panels);
  BuildPromotionPanel(panels);
}

}  // namespace tavik
