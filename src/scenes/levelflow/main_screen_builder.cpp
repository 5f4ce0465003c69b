// The card scene's title screen, and the home's way onto the level map.

#include "core/audio/audio_manager.h"
#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "levelflow/older/main_screen.h"
#include "levelflow/older/older_texts.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/older_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

constexpr int kThemeCount = 8;

}  // namespace

void FollowTheme(Image& background) {
  auto& swap = background.node().Add<BgSwap>();
  for (int theme = 0; theme < kThemeCount; ++theme) {
    swap.themeTable.push_back(Sprites::Get("themes/theme_" + std::to_string(theme)));
  }
}

void BuildMainScreen(Node& canvas) {
  Node& title = canvas.AddChild("Title");
  title.Stretch();
  auto& screen = title.Add<UI_MainSceneAni>();
  // Every way into the card scene goes on to the map or a level at once, and the title presses Play by
  // itself only while it is still shown: so it does so only when the scene is loaded bare.
  Kit::AddImage(title, "Logo", "title/logo", {0, 300});
  Button& play = OlderPanelKit::AddLanguageButton(title, "Play", OlderTexts::kPlay, Kit::Tone::Green,
                                                  {0, -300}, {340, 120});
  play.onClick.Connect(&screen, [&screen] { screen.PlayButton(); });
  screen.playButton = play.node();
}

void AddMapEntry(Node& bottomBar) {
  Button& map = Kit::AddRoundButton(bottomBar, "Map", "map", Kit::Tone::Green, {-280, 85});
  Kit::AddHeading(map.node(), "Caption", "Map", {0, -58}, {150, 34}, 24, Kit::Tone::Green);
  map.onClick.Connect([] {
    AudioManager::Play_SFX(AudioClipId::Buttonclick);
    LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, [] {
      if (SolitaireSceneManager::instance) {
        SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Level);
      }
    });
  });
}

}  // namespace tavik
