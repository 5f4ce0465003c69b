#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/host/system_notify.h"

namespace tavik {

/// The card scene's coin shop: five coin packs and the piggy bank through the store, and the host's big gifts
/// and first-purchase offer.
class PanelGoldShop : public PanelBase {
 public:
  static constexpr const char* nameforTracking = "PopupGoldShop";
  static constexpr int kPiggyFullLook = 30;  // coins from which the piggy bank's button changes its look
  static constexpr int kBigGifts = 5;
  static constexpr int kFirstBigGiftItem = 8;
  static constexpr float kWobble = 0.08f;
  static constexpr float kWobbleEvery = 3;

  std::vector<Ref<Node>> buttonAni;
  Ref<Node> piggyBankGo;
  Ref<Text> piggyBankGoldCountText;
  Ref<Image> piggyBankButtonImage;
  std::array<const Sprite*, 2> piggyBankButtonSprite{};
  std::array<Color, 2> color{};
  Ref<Node> gift;
  std::vector<Ref<Text>> giftToolCountText;
  Ref<Node> scroll;
  Ref<Button> giftButton;
  Ref<Node> firstGo;
  Ref<Text> piggybankPriceText;
  std::array<Ref<Text>, 5> coinpackPriceText;

  void GetData() override;
  void OnEnter() override;

  /// `pack` is 0 to 4.
  void BuyCoinPack(int pack);
  void BuyPiggyBank();
  /// A sale through the host, by item number.
  void Buy(int index);
  void ShowPiggyBank();
  void OpenPiggyBank();
  void OnMove() {}
  void Exit();
  /// Shows the host's offers as the preferences hold them.
  void ShowGoods();

 private:
  Routine Wobble(Ref<Node> target);
  Routine ShowParticles(bool shown, float delay);
};

/// The toast of coins received. It leaves by itself after two seconds shown on top.
class PanelGoldGet : public PanelBase {
 public:
  /// The coins to show: what the host's purchase result or the piggy bank gave.
  static inline int& goldValue = HostPurchaseResult::goldValue;
  static constexpr float kStay = 2;
  Ref<Text> goldValueText;

  void OnEnter() override;
  void OnExit() override;
  void OnResume() override;
  void ShowGoldValue();
  void Exit();

 private:
  void LeaveAfterStay();
};

/// The toast of a bonus received, with its picture under a turning light. It leaves after a second shown on
/// top.
class PanelBonusGet : public PanelBase {
 public:
  static inline int toolIndex = 0;
  static constexpr float kStay = 1;
  Ref<Node> toolLight;
  Ref<Image> toolImage;
  std::vector<const Sprite*> toolSprite;

  void GetData() override;
  void OnEnter() override;
  void OnExit() override;
  void OnResume() override;
  void Exit();

 private:
  void LeaveAfterStay();
};

}  // namespace tavik
