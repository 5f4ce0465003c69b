#pragma once

// The older offers of the card scene: a video gift, a joker pack, a ball-cat gift, a piggy bank and a sale,
// and the windows that show what a host purchase gave.

#include <array>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/map/map_offers.h"

namespace tavik {

/// Shared by the offers: leaves the top panel.
void ExitOfferPanel();

/// A coin for a video that the host shows.
class PanelGift : public PanelBase {
 public:
  void Watch();
  void Exit() { ExitOfferPanel(); }
};

/// The coin that a watched video gave, flying to the coins.
class PanelGiftBonus : public PanelBase {
 public:
  Ref<Node> goldPosLevel;
  Ref<Node> goldPosPlay;
  Ref<Node> goldPos;
  std::function<Node&(Node& parent)> gold;

  void OnEnter() override;
  /// Once an opening: a second press while the coins fly gives nothing and leaves nothing more.
  void Collect();
  void Exit() { ExitOfferPanel(); }

 private:
  Routine FlyCoins();
  Routine CoinSounds();

  bool collected_ = false;
};

/// What a host gift gave: a big gift, the first purchase, the ball-cat gift or a joker pack.
class PanelGiftBonusGet : public PanelBase {
 public:
  static constexpr int kJokerPacks = 3;
  /// Coins and jokers of each joker pack.
  static constexpr std::array<std::array<int, 2>, kJokerPacks> jokerBonus = {{{8, 1}, {10, 5}, {15, 8}}};

  std::vector<Ref<Text>> giftToolCountText;
  Ref<Text> giftGoldText;
  Ref<Node> giftGo;
  Ref<Node> firstGo;
  Ref<Node> ballcatGiftGo;
  Ref<Node> jokerGiftGo;
  std::array<Ref<Text>, 2> jokerText;

  void OnEnter() override;
  void Exit() { ExitOfferPanel(); }

  /// The joker pack's goods, granted once when the host reports the purchase.
  static void GrantJokerPack(int pack);
};

/// Jokers and coins for twenty minutes.
class PanelJokerPack : public PanelBase {
 public:
  Ref<Text> timeText;

  void GetData() override;
  void OnEnable() override;
  void Buy(int pack);
  void Exit() { ExitOfferPanel(); }

 private:
  void ShowTime();
};

/// Two of each tool and five lives.
class PanelBallCatGift : public PanelBase {
 public:
  void Buy();
  void Exit();
};

/// Coins saved up to sixty, bought at thirty.
class PanelPiggyBank : public PanelBase {
 public:
  static constexpr int kBuyable = 30;
  static constexpr int kFull = 60;
  /// Which tips show at the next entry; shared with the map, which opens the bank.
  static inline std::array<bool, 3>& showText = MapOffers::piggyBankShowText;

  std::vector<Ref<Node>> TextGo;
  Ref<Text> goldCountText;
  Ref<Image> buttonImage;
  std::array<const Sprite*, 2> buttonSprite{};
  Ref<Node> fullText;
  /// The outline of the button's caption, in the order of `buttonSprite`.
  std::array<Color, 2> color{};

  void OnEnter() override;
  void ShowCount();
  void Buy();
  void Exit() { ExitOfferPanel(); }
};

/// Empties the bank that the host has sold.
class PanelPiggyBankBonus : public PanelBase {
 public:
  Ref<Text> goldText;

  void OnEnter() override;
  void GetBonus();
  void Exit() { ExitOfferPanel(); }
};

/// Twelve thousand coins and two jokers for a day and a half.
class PanelSaleOff : public PanelBase {
 public:
  Ref<Text> goldText;

  void OnEnter() override;
  void Buy();
  void Exit() { ExitOfferPanel(); }
};

/// What the sale gave.
class PanelSaleOffBonus : public PanelBase {
 public:
  Ref<Text> goldText;

  void OnEnter() override;
  void Exit() { ExitOfferPanel(); }
};

}  // namespace tavik
