#pragma once

// The older lives of the card scene's older screens: the widget that shows and refills them, the count
// down of their unlimited window, and their shop.

#include <array>
#include <string>

#include "core/panels/panel_base.h"
#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// Shows the older lives and, while it is enabled, gives one back every 15 minutes.
class Strength : public Component {
 public:
  static inline Ref<Strength> instance;

  Ref<Text> strengthText;
  std::array<Ref<Node>, 2> icon;  ///< Normal, unlimited.
  Ref<Text> timerText;
  std::array<Ref<Image>, 4> timerImage;
  std::array<const Sprite*, 10> timerSprite{};
  Ref<Node> fullText;

  /// Raised every second with the count down, or "Full".
  static inline Signal<std::string> OnTimer;

  void OnCreate() override;
  void OnEnable() override;

  void ShowStrength();
  void ButtonAdd();

  /// One step of the clock; public for the tests.
  void Tick();

 private:
  Routine Clock();
};

/// Counts the unlimited window down, and hides once it is over.
class ShowUnlimitedTime : public Component {
 public:
  Ref<Text> time;

  void OnEnable() override;
  void ShowTimer();

 private:
  RoutineHandle repeat_;
};

/// The older lives shop: a refill, 24 hours of unlimited lives, and one more life at most.
class PanelLivesShop : public PanelBase {
 public:
  static constexpr int kUnlimitedPrice = 49;
  static constexpr int kMaxLifePrice = 39;
  /// The bonus toast's pictures of a refill and of unlimited lives.
  static constexpr int kRefillPicture = 6;
  static constexpr int kUnlimitedPicture = 7;

  Ref<Node> price;
  Ref<Node> free;
  Ref<Text> timerText;
  Ref<Node> full;

  void GetData() override;
  void OnEnter() override;
  void ShowTimer(const std::string& text);
  void Buy();
  void BuyUnLimitLife();
  void ButAddMaxStrength();
  void Share();
  void Exit();
};

}  // namespace tavik
