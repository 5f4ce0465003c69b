#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace tavik {

/// One page of the collection. Pages build their lists when the popup is made.
class TabPage : public Component {
 public:
  virtual void OnInitialize() {}
  virtual void OnSelected() {}
  virtual void OnDeselected() {}
};

struct TabInfo {
  Ref<Button> tabButton;
  Ref<TabPage> tabPage;

  void OnInitialize();
  void OnSelected();
  void OnDeselected();
};

/// The collection's tabs: themes, music and card skins. One page shows at a time.
class TabGroup : public Component {
 public:
  static constexpr int kMusicTab = 1;
  static constexpr int kCardTab = 2;
  static constexpr int kTipSkinChild = 2;  // the template is the list's first child: this is skin 1
  static constexpr const char* kNoSongs =
      "You need enabled internet and refresh the game to download this resource!";

  std::vector<TabInfo> tabInfos;
  int currentTabIndex = -1;

  void OnCreate() override;
  void Start() override;

  void SelectTab(int idx);
  /// Points at skin 1 for the card game's tip.
  void ShowTipSkinCard();
};

}  // namespace tavik
