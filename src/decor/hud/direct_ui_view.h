#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "decor/hud/ui_edge_snap_position.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavik {

/// The home's HUD: the wallet, Play and the other buttons, each sliding off its screen edge and back.
class DirectUIView : public Component {
 public:
  static constexpr float kSideDelayShort = 0.1f;
  static constexpr float kSideDelayLong = 0.2f;
  static constexpr float kEdgeShare = 1.2f;  // how far past the edge an element hides, in its own size
  static constexpr const char* kPurchasedBefore = "You have purchased this package before";

  Ref<Node> currencyPanel;
  Ref<Button> playButton;
  Ref<Button> settingButton;
  Ref<Button> policyBtn;
  Ref<Button> likeFanpageButton;
  Ref<Button> starChestButton;
  Ref<Button> specialPackButton;
  Ref<Button> dailybonusButton;
  Ref<Node> Bottom;
  const Sprite* normalLevelSprite = nullptr;
  const Sprite* hardLevelSprite = nullptr;
  float animateDuration = 0.25f;

  /// Whether the star chest can be claimed today. Unset until the star chest is in the game: its button
  /// then stays hidden and the banked stars are kept.
  static inline std::function<bool()> starChestAvailable;

  void OnCreate() override;
  void Start() override;

  void Show();
  void Hide(bool withCurrencyPanel);
  /// Brings back the wallet alone.
  void ShowCurrencyPanel();

  // Bound to the bottom bar's buttons.
  void RoomView();
  void EditPlace();
  void Collection();
  void ComingSoon() {}

 private:
  struct Slide {
    Ref<Node> element;
    Vec2 offset;
    float showDelay = 0;
    std::unique_ptr<UIEdgeSnapPosition> snap;
  };

  void ConnectButtons();
  void GateStarChest();
  void BuySpecialPack();
  void RemoveAds();
  void ClaimStarChest();

  std::vector<Slide> slides_;  // the currency panel first
};

}  // namespace tavik
