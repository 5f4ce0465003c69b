#pragma once

#include <vector>

#include "core/panels/panel_base.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tavik {

/// Pages that show and explain the special cards, one at a time. It opens on the page last shown.
class PanelHelp : public PanelBase {
 public:
  static inline int tipIndex = 0;

  Ref<Image> tipImage;
  std::vector<Ref<Node>> tipPicture;  ///< One picture a page; `tipImage` is used when this is empty.
  std::vector<const Sprite*> tipSprite;
  std::vector<Ref<Node>> text;  ///< One a page: their count is the page count.
  Ref<Node> lastButton;
  Ref<Node> nextButton;

  void OnEnter() override;
  void Next();
  void Last();
  void Exit();
  void ShowPage();
};

}  // namespace tavik
