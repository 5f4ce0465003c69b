#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/popups/popup_animation.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/boosters/tool_packs.h"

namespace tavik {

/// The tool store of the pre-level popup: 1, 3 or 10 units of one tool for coins.
class PopupTool2 : public AnimatedPopup {
 public:
  /// The tool on sale, 0 to 5. It keeps the last one offered.
  static inline int toolIndex = 0;

  std::vector<Ref<Image>> toolImage;
  std::array<Ref<Text>, 3> priceText;
  Ref<Node> toolLight;
  std::array<Ref<Node>, 6> textDescription;
  std::array<const Sprite*, 6> toolSprite{};
  ToolPriceTable toolPrice{};
  Ref<Text> coinText;
  ToolPriceTable toolPriceNew = kToolStorePrices;
  std::array<int, 3> toolCount = kToolPackUnits;
  std::string nameforTracking = "PopupTool2";

  void Start() override { GetData(); }
  void Show() override;

  void SetIndex(int index);
  void OnEnter();
  void ShowTool();

  // The buttons.
  void Buy(int index);
  void OpenShop();

  /// Turns the light behind the tool.
  void GetData();
};

}  // namespace tavik
