#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The small icon of a promoted game on the level map, with a red dot until its link is opened. It shows
/// the next game every 45 seconds.
class LoadIcon : public Component {
 public:
  static constexpr int kFromLevel = 8;

  std::vector<Ref<Image>> image;
  std::vector<Ref<Node>> tool;  ///< Neighbours on the same bar, moved to make room.
  Ref<Node> tip;
  Ref<Node> slot;
  Ref<tavik::Button> button;
  float timer = 0;

  void OnEnable() override;
  void Update() override;

  void Button(const std::string& url);

 private:
  Routine LoadList();
  Routine Pulse();
  Routine DownloadIcon(std::string url, int index);
  void ShowCurrentIcon();
  void PlaceTools(bool withIcon);

  std::vector<std::string> texts_;
  std::unique_ptr<PictureTexture> texture_;
  Sprite sprite_;
};

/// The menu's badge: how many promoted games are still new.
class MenuButton : public Component {
 public:
  Ref<Node> count;
  Ref<Text> countValue;

  void Start() override;
  void ShowCount();
};

}  // namespace tavik
