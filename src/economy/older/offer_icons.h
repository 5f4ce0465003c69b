#pragma once

// The map's badges of two older offers: the piggy bank with its coins, and the sale.

#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// Shows the bank's coins while the bank is open, and pulses once it is full.
class PiggyBankIcon : public Component {
 public:
  Ref<Node> iconSelf;
  Ref<Image> slotImage;
  Ref<Text> countText;
  Ref<Node> gold;     ///< The look below sixty coins.
  Ref<Node> collect;  ///< The look at sixty.

  void OnEnable() override;
  void Enter();
};

/// Lit while the sale lasts; it starts the sale again at levels 30 and 50 once the time is up.
class SaleOff : public Component {
 public:
  std::vector<Ref<Image>> image;
  std::vector<Ref<Text>> text;
  std::vector<Ref<Node>> effect;

  void OnEnable() override;
  void Enter();

  /// Seconds of the sale that the stored timer keys hold.
  static int StoredTimeLeft();

 private:
  void Light(bool lit);
  void StartTimer();
  void Timer() {}  ///< Beats each second while the badge is lit; nothing counts the stored time down.
  RoutineHandle timer_;
};

}  // namespace tavik
