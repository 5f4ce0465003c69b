#pragma once

#include <vector>

#include "decor/collection/tab_group.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace tavik {

class VideoRequest;

/// One card skin: its back, and the lock until it is bought.
class SkinCardElement : public Component {
 public:
  static constexpr int kCoinPrice = 500;
  static constexpr const char* kAdsPlacement = "skin_card_unlock";

  Ref<Image> cardSkin;
  Ref<Node> selectedObject;
  Ref<Node> LockObject;
  Ref<Button> coinUnlock;
  Ref<Button> adsUnlock;
  int skinIndex = 0;
  Ref<Node> arrow;
  Ref<VideoRequest> video;

  void Initialized(int index);
  bool Unlocked() const;
  void SetSprite(const Sprite* sprite);
  void Unlock();
  void SetSelect();
  void Unselect();
  void CoinUnlock();
  void AdsUnlock();
};

/// The tile of the skin in use, or none.
struct SkinCardUtility {
  static inline Ref<SkinCardElement> currentSkin;
};

/// The backs of the playing cards.
class CardTapPage : public TabPage {
 public:
  Ref<Image> cardButton;
  const Sprite* activeSprite = nullptr;
  const Sprite* deActiveSprite = nullptr;
  std::vector<const Sprite*> skinCard;
  Template cardTemplate;             // makes one tile
  Ref<SkinCardElement> cardElement;  // the list's first tile, the pattern of the others

  void OnInitialize() override;
  void OnSelected() override;
  void OnDeselected() override;
};

/// Shows itself while the player can buy a skin with coins.
class SkinDotNoti : public Component {
 public:
  void Start() override;
};

}  // namespace tavik
