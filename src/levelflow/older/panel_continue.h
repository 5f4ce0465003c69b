#pragma once

#include <array>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace tavik {

/// The older continue offer after a loss: up to three in-play tools, owned or bought for coins, the lucky
/// wheel's shortcut and its free-spin timer, a reminder of the gold cards left, and a way out for one life.
class PanelContinue : public PanelBase {
 public:
  /// The offer, written by the opener: [0] jokers, [1] magic wands, [2] extra hand cards.
  static inline bool useTool = false;
  static inline std::array<int, 3> tool{};
  static inline int price = 0;

  /// What one entry shows and acts on.
  struct Offer {
    bool useTool = false;
    std::array<int, 3> tool{};
    int price = 0;
  };

  /// The opener's offer, or, when it offers no tool, seven hand cards: the player's own extra cards when
  /// there are any, else bought for as many coins as the out-of-moves popup asks.
  static Offer OfferInEffect();

  /// Prizes of the wheel by tool while this panel is open.
  static inline std::array<int, 3> spinBonus{};

  std::array<Ref<Node>, 3> toolGo;
  std::array<Ref<Text>, 3> toolCount;
  std::array<Ref<Node>, 3> toolCountMark;
  Ref<Text> priceText;
  Ref<Node> use;
  Ref<Node> buy;
  std::vector<Ref<Node>> showedTool;
  Ref<Node> spinSlot;
  bool canEnterSpin = false;
  Ref<Node> tipMask;
  Ref<Node> tipSlot;
  Ref<Text> tipText;
  Ref<Text> timeText;
  Offer offer;  ///< Taken at each entry.

  void OnEnter() override;
  void OnExit() override;

  void Use();
  void Buy();
  void Spin();
  void Fail();
  void ShowTip();
  void ShowSpinStatus();
  void ShowSpinTimer();

 private:
  void LayOutSlots();

  /// Where the slots lie before any entry moves them: three slots lie there.
  struct Place {
    Vec3 position;
    Vec3 scale;
  };
  std::vector<Place> slotHome_;
};

}  // namespace tavik
