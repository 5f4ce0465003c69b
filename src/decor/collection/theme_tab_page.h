#pragma once

#include "core/player/player_records.h"
#include "decor/collection/collection_config.h"
#include "decor/collection/tab_group.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

class ThemeTabPage;
class VideoRequest;

/// One theme cell: its picture and name, or the lock that says how to get it.
class CollectionPageElement : public Component {
 public:
  int themeIndex = -1;
  Ref<Image> themeImgage;
  Ref<Text> themeDes;
  Action clickAction;
  Ref<ThemeTabPage> themePage;
  Ref<Node> comingSoon;
  Ref<Node> lockObject;
  Ref<Node> completedLv;
  Ref<Text> completeLvText;
  Ref<Node> watchAds;
  Ref<Text> watchAdsText;
  Ref<Node> buyWithCoin;
  Ref<Text> buyWithCoinText;
  ThemeCollectionData* themeCollectionData =
      nullptr;  // in the player file; none when the saved list lacks it
  ThemeDataConfig themeDataConfig;
  Ref<VideoRequest> video;

  void SetImage(const Sprite* sprite);
  void SetText(const std::string& text);
  void SetComingSoon(bool active);
  /// Shows the lock of a locked theme; answers whether the theme is unlocked.
  bool CheckUnlocked();
  void SetUnlock();
  void SetLockLevelLayer(bool active);
  void SetLockCoinLayer(bool active);
  void SetLockAdsLayer(bool active);

  // Bound to the cell's controls.
  void SellectTheme();
  void ClickPlay();
  void ClickWatchAds();
  void ClickBuyWithCoin();

  /// Makes this theme the one in use.
  void SelectThisTheme();

 private:
  int Progress() const { return themeCollectionData ? themeCollectionData->currentProgress : 0; }
  void ShowLayer(Node* layer, Text* text, const std::string& caption, bool active);
};

/// The themes of the screens' background.
class ThemeTabPage : public TabPage {
 public:
  static constexpr Vec2 kMarkerPlace{48.5f, 99.5f};

  Template collectionElementPage;  // makes one cell
  Ref<Node> cellList;
  Ref<Node> selected;
  Ref<Image> themeButton;
  const Sprite* activeSprite = nullptr;
  const Sprite* deActiveSprite = nullptr;
  bool initialized = false;

  void OnInitialize() override;
  void OnSelected() override;
  void OnDeselected() override;

  void SetSelected(CollectionPageElement& cell);
  void LateUpdate() override;

 private:
  void MarkCell(CollectionPageElement& cell);

  Ref<CollectionPageElement> markedCell_;
};

}  // namespace tavik
