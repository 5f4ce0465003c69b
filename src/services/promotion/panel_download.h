#pragma once

#include <memory>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/promotion/panel_more_game.h"

namespace tavik {

/// The full-screen promotion of the maker's other games, which is also the quit dialog on the main screen.
/// Each opening shows the next game in turn; its picture is kept in the data folder.
class PanelDownload : public PanelBase {
 public:
  /// A picture is ready to show: false from the start of each load until its picture is set.
  static inline bool isLoaded = false;

  Ref<Node> cancel;
  Ref<Node> exit;
  Ref<Image> adImage;
  std::vector<Ref<Button>> adbutton;

  void OnEnter() override;
  void OnExit() override;

  void Exit();
  void Cancel() { Exit(); }
  void ExitButton();

  /// The list's address, from the settings; none turns the promotion off.
  static std::string ListAddress();

  /// Fetches the next game's picture, on the panel manager so that it outlives the panel.
  void StartLoad();

 private:
  Routine Load();
  void Show(std::unique_ptr<PictureTexture> texture);
  void OpenStoreLink();

  std::vector<std::string> fields_;
  std::unique_ptr<PictureTexture> texture_;
  Sprite sprite_;
};

/// Starts the first promotion loads when the card scene starts, if an address is set.
class PromotionLoader : public Component {
 public:
  Ref<PanelDownload> download;
  Ref<PanelMoreGame> moreGame;

  void Start() override {
    if (download) download->StartLoad();
    if (moreGame && !PanelMoreGame::isLoaded) moreGame->StartLoad();
  }
};

}  // namespace tavik
