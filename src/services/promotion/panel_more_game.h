#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The page of five more games, each marked "new" until the player opens its store link.
class PanelMoreGame : public PanelBase {
 public:
  static constexpr int kShown = 5;

  /// At least five games are ready.
  static inline bool isLoaded = false;
  static inline std::array<bool, kShown> showMark = {true, true, true, true, true};
  /// Raised after the player opens one of the games.
  static inline Signal<> OndownLoad;

  std::array<Ref<Image>, kShown> iconImage;
  std::array<Ref<Node>, kShown> mark;
  Ref<Text> count;

  void OnEnter() override;
  void DownLoad(int index);
  void Exit();

  /// Fetches the list and its pictures, on the panel manager.
  void StartLoad();

 private:
  struct Game {
    std::shared_ptr<const Sprite> sprite;
    std::string link;
  };

  Routine Load();
  void ShowIcons();

  std::vector<std::unique_ptr<PictureTexture>> texture_;
  std::vector<Game> shown_;
};

}  // namespace tavik
