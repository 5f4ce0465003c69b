#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace tavik {

/// The items that the host sells. A range runs up to the next member.
enum HostPurchaseCode {
  kFirstCoinPack = 1,
  kSaleOffer = 6,
  kFirstBigGift = 7,
  kBigGiftWithSixHours = 10,
  kBigGiftWithTwelveHours = 11,
  kPiggyBank = 13,
  kFirstPurchasePack = 14,
  kBallCatGift = 15,
  kFirstJokerPack = 16,
  kLastJokerPack = 18,
};

/// What the panels that present a host purchase are to show.
struct HostPurchaseResult {
  static inline int goldValue = 0;
  static inline int bonusType = 0;
  static inline int jokerBonusType = 0;
};

/// Takes the host's answers and grants what was bought. A text that is no decimal integer changes nothing.
class SystemNotify : public Component {
 public:
  static inline bool isVideoReady = false;
  static inline Signal<> OnBought;

  /// Shown while the host has a video.
  std::vector<Ref<Node>> gift;

  void notifyVideoReady(const std::string& param);
  void addGold(const std::string& param);
  void notifyItemBought(const std::string& result);

  void Start() override;
  void Update() override;

 private:
  void RefreshGifts();
};

}  // namespace tavik
