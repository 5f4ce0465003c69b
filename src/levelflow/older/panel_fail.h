#pragma once

#include <array>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The older level-failed window: takes an older life, ticks or crosses the level's targets, and leads back
/// to the map, where a retry or a sale waits.
class PanelFail : public PanelBase {
 public:
  Ref<Text> heartCount;
  Ref<Text> levelText;
  Ref<Node> comboCard;
  Ref<Image> comboMark;
  std::vector<Ref<Image>> normalCard;
  std::vector<Ref<Image>> noramlMark;
  std::array<const Sprite*, 2> markSprite{};  ///< [0] met, [1] missed
  std::array<const Sprite*, 2> cardSprite{};  ///< [0] gold, [1] blue

  void OnEnter() override;
  void OnExit() override;

  void ShowTarget();
  void ShowLevel();
  void Exit();
  void Retry();

  /// The sale that a retry may start: for stages 30, 50 and 70, once each and never without ads.
  static void StartSales();

 private:
  void Mark(Image& mark, bool met);
};

}  // namespace tavik
