#pragma once

// The booster panels of the card scene. Each takes its tool (0 to 5) from its static `toolIndex`, which the
// opener sets before it enters the panel.

#include <array>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/boosters/tool_packs.h"
#include "play/pre_level_choice.h"

namespace tavik {

/// What every booster panel shows: the tool's picture under a turning light, and its name.
class BoosterPanel : public PanelBase {
 public:
  std::vector<Ref<Image>> toolImage;  ///< The first is hidden after a purchase or a claim.
  Ref<Node> toolLight;
  std::array<Ref<Node>, 6> textGo;
  std::array<const Sprite*, 6> toolSprite{};

  void GetData() override;

 protected:
  void ShowPicture(int tool);
  void ShowName(int tool);
};

/// Sells 1, 3 or 10 units of one tool.
class PanelToolShop2 : public BoosterPanel {
 public:
  static inline int toolIndex = 0;

  std::array<Ref<Button>, 3> buyButton;
  std::array<Ref<Text>, 3> priceText;
  ToolPriceTable toolPrice{};
  ToolPriceTable toolPriceNew = kBoosterShopPrices;
  std::array<int, 3> toolCount = kToolPackUnits;
  std::string nameforTracking = "PanelToolShop2";

  void OnEnter() override;
  void OnExit() override;
  void ShowTool();
  void Buy(int index);
};

/// The older shop of one unit, priced by the version first installed.
class PanelToolShop : public BoosterPanel {
 public:
  static inline int toolIndex = 0;

  Ref<Button> buyButton;
  Ref<Text> priceText;
  ToolPriceTable toolPrice{};
  ToolPriceTable toolPriceOld = kOneUnitShopPricesOld;
  ToolPriceTable toolPriceNew = kOneUnitShopPricesNew;
  std::array<int, 3> toolCount = kToolPackUnits;  ///< Kept, though each purchase adds one unit.
  std::string nameforTracking = "PanelToolShop";

  void OnEnter() override;
  void OnExit() override;
  void ShowTool();
  void Buy();
};

/// Announces a tool that has just been unlocked, and grants one unit of it as it opens.
class PanelToolUnLock : public BoosterPanel {
 public:
  static inline int toolIndex = 0;
  std::string nameforTracking = "PanelToolUnlock";

  void GetData() override;
  void OnEnter() override;
  void ShowUnLock();
  void Cliam();
};

/// Flashes a pre-level booster as it takes effect, and leaves by itself a second later.
class PanelToolUseTip : public BoosterPanel {
 public:
  static inline int& toolIndex = PreLevelChoice::toolUseTipIndex;

  void OnEnter() override;
  void OnExit() override;
  void OnResume() override;
};

/// Leaves the top panel: every booster panel's close button.
void ExitBoosterPanel();

}  // namespace tavik
