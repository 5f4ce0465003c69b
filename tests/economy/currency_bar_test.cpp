/*
 * Checks the currency bar's texts and the coins' flight. The bar tests change it through global
 * events, a direct animation call or the attached stamina, then let time pass and read the labels.
 * The flight tests check the duration and bow for given distances, then fly one node to its target
 * and count the arrivals.
 */
#include <gmock/gmock.h>

#include "core/events/event_dispatcher.h"
#include "economy/currency/currency_ui_view.h"
#include "economy/effects/flying_coins_controller.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

class CurrencyBar : public EngineTest {
 protected:
  // The order of the names fixes the indexes the tests use: 0 coins, 1 flowers, 2 lives, 3
  // countdown, 4 full.
  CurrencyBar() {
    Node& node = NewNode("Bar");
    for (const char* name : {"Coins", "Flowers", "Lives", "Countdown", "Full"}) {
      texts.push_back(&node.AddChild(name).Add<Text>());
    }
    bar = &node.Add<CurrencyUIView>();
    bar->coinText = texts[0];
    bar->FlowerText = texts[1];
    bar->staminaText = texts[2];
    bar->staminaStatusText = texts[3];
    bar->staminaFullText = texts[4];
    // The bar watches the fixture's own lives, so a test changes them directly.
    bar->AttachStamina(&lives);
  }

  std::string Countdown() const { return texts[3]->GetText(); }

  std::vector<Text*> texts;
  CurrencyUIView* bar;
  Stamina lives;
};

TEST_F(CurrencyBar, FollowsTheBusAndCountsUpAndDown) {
  RunFrames(1);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, 200);
  GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, 7);
  EXPECT_EQ(texts[0]->GetText(), "200");
  EXPECT_EQ(texts[1]->GetText(), "7");

  bar->PlayChangeCoinAnim(0.5f, -300);
  Wait(0.6);
  // 200 less 300 stops at 0 instead of showing -100.
  EXPECT_EQ(texts[0]->GetText(), "0");

  // Counts to 5000 over 1000 milliseconds: part of the way after 0.5 seconds, done after 1.1.
  GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange, CountUp{5000, 1000});
  Wait(0.5);
  EXPECT_GT(bar->coinCount, 0);
  EXPECT_LT(bar->coinCount, 5000);
  Wait(0.6);
  EXPECT_EQ(texts[0]->GetText(), "5000");
}

TEST_F(CurrencyBar, CountsDownUnlimitedLivesInMinutesBelowAnHour) {
  lives.AddInfinity(3600);
  RunFrames(1);
  // The first reading still has its hours, though it is already just under one; a second later
  // they are dropped.
  EXPECT_EQ(Countdown(), "00:59:59");
  Wait(1);
  EXPECT_EQ(Countdown(), "59:58");
  // The number of lives is hidden while they are unlimited.
  EXPECT_FALSE(texts[2]->node().IsActive());
}

TEST_F(CurrencyBar, AddsALifeWhenItsCountdownRunsOut) {
  lives.count = 4;
  RunFrames(1);
  EXPECT_EQ(texts[2]->GetText(), "4");
  EXPECT_TRUE(texts[4]->node().IsActive() == false);
  Wait(Stamina::StaminaFillDuration + 1);
  EXPECT_EQ(lives.count, 5);
  // Gives the bar another second to show the full label and clear the countdown.
  Wait(1);
  EXPECT_TRUE(texts[4]->node().IsActive());
  EXPECT_EQ(Countdown(), "");
}

TEST(CoinFlight, LastsBetweenAShortAndALongFlightAndBowsUpToItsCap) {
  struct Case {
    float distance;
    float duration;
    float bow;
  };
  // Durations stay within 0.6 and 0.75 seconds and bows within 2 and 8. At 20 the flight is still
  // the shortest, but its bow of 2.4 already lies between the limits.
  for (const Case& c : {Case{1, 0.6f, 2}, Case{20, 0.6f, 2.4f}, Case{40, 0.75f, 8}, Case{400, 0.75f, 8}}) {
    const Vec2 from{10, 0};
    const Vec2 to{10 - c.distance, 0};  // leftwards, so the bow is positive
    EXPECT_FLOAT_EQ(FlyingCoinsController::FlightDuration(from, to), c.duration) << c.distance;
    EXPECT_NEAR(FlyingCoinsController::BowHeight(from, to), c.bow, 1e-4) << c.distance;
  }
  // A flight to the right bows the other way.
  EXPECT_LT(FlyingCoinsController::BowHeight({0, 0}, {20, 0}), 0);
}

class CoinFlights : public EngineTest {};

TEST_F(CoinFlights, ArriveOnceAtTheirPoint) {
  Node& node = NewNode("Flight");
  auto& flight = node.Add<FlyingCoinsController>();
  RunFrames(1);
  int arrivals = 0;
  // Counted, not flagged, so that a second arrival would show.
  const float duration = flight.StartWithTarget({20, 0}, [&] { ++arrivals; });
  EXPECT_FLOAT_EQ(duration, 0.6f);
  Wait(0.5);
  EXPECT_EQ(arrivals, 0);
  Wait(0.3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(node.Position().x, 20, 1e-3);
}

}  // namespace
}  // namespace tavik
