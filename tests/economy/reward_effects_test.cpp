// The reward effects that scenes may carry: the pulse, the thrown items and the plain tile rows.

#include "economy/effects/bonus_scale_animation.h"
#include "economy/effects/throw_collect_item.h"
#include "economy/reward/reward_item_aligner.h"
#include "economy/reward/reward_item_table.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

class RewardEffects : public EngineTest {};

TEST_F(RewardEffects, APulseLastsWhileItIsTriggeredAndStopsThreeSecondsAfter) {
  auto& pulse = NewNode().Add<BonusScaleAnimation>();
  pulse.curve = Curve{{0, 0}, {0.5f, 1}, {1, 0}};
  Wait(0.1);
  // Five triggers a second apart keep the pulse going past the three seconds that one trigger
  // gives. After the last one, 1 + 2.5 = 3.5 s go by, so it must have ended.
  for (int second = 0; second < 5; ++second) {
    pulse.Trigger();
    Wait(1);
    EXPECT_TRUE(pulse.IsPulsing());
  }
  Wait(2.5);
  EXPECT_FALSE(pulse.IsPulsing());

  pulse.animTime = 1;  // at the end of its curve, a trigger starts it again from the beginning
  pulse.Trigger();
  EXPECT_EQ(pulse.animTime, 0);
}

TEST_F(RewardEffects, ACandySpinsTwoTurnsForEachWholeSecondOfItsFlight) {
  // Only whole seconds count: 1.4 s gives one, so 720 degrees, and 2.5 s gives two, so 1440. The
  // speed is spread over the full flight, which is why it is multiplied by the seconds below.
  for (const auto& [seconds, degrees] : {std::pair{1.4f, 720.0f}, {2.5f, 1440.0f}}) {
    auto& candy = NewNode().Add<ThrownCollectCandy>();
    Wait(0.02f);
    candy.SetupAnimation({0, 0, 0}, {100, 0, 0}, seconds, 0);
    EXPECT_FLOAT_EQ(candy.rotationSpeed * seconds, degrees) << seconds;
    Wait(seconds + 0.1f);
    EXPECT_NEAR(candy.node().LocalPosition().x, 100, 0.01f);
  }
}

TEST_F(RewardEffects, ABonusCoinPeaksAboveThreeQuartersOfTheWayAndGoesAway) {
  Node& node = NewNode();
  auto& coin = node.Add<ThrownBonusCoin>();
  Wait(0.02f);
  coin.Play({0, 0, 0}, {400, 0, 0});
  float highest = 0;
  float highestAt = 0;
  // Steps frame by frame to catch the highest point. The loop ends early when the coin switches
  // itself off, and 70 frames bound it if it does not.
  for (int frame = 0; frame < 70 && node.IsActive(); ++frame) {
    RunFrames(1);
    if (node.LocalPosition().y > highest) {
      highest = node.LocalPosition().y;
      highestAt = node.LocalPosition().x;
    }
  }
  EXPECT_NEAR(highest, 75, 1);  // half of the control point's 150, as a Bezier curve peaks
  // Half way along the curve x is half of the control point's x plus 100, so a peak beyond 200
  // means that the control point lies past the middle.
  EXPECT_GT(highestAt, 200);
  EXPECT_FALSE(node.IsActive());
}

TEST_F(RewardEffects, TheAlignerPutsCurrenciesAboveAndToolsBelow) {
  RewardItemTable& table = RewardItemTable::Instance();
  // The table is a shared instance, so its entries are replaced by bare tiles that need no scene
  // assets.
  table.data.clear();
  table.rewardItemData.clear();
  for (const RewardType type : {RewardType::CurrencyStamina, RewardType::Tool1, RewardType::Tool2}) {
    table.data.push_back({type, [](Node& node) { node.Add<RewardItemController>(); }});
  }
  RewardItemAligner aligner(NewNode());
  aligner.Add(RewardType::CurrencyStamina, 3661);
  aligner.Add(RewardType::Tool1, 2);
  aligner.Add(RewardType::Tool2, 3);
  // Tiles stand 1.5 apart and the rows 2 apart, each centred on zero: the lone currency at x 0, y
  // 1, the two tools at x -0.75 and 0.75, y -1.
  aligner.Align(1.5f, 2);
  const auto list = aligner.GetList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->Position(), Vec3(0, 1, 0));
  EXPECT_EQ(list[1]->Position(), Vec3(-0.75f, -1, 0));
  EXPECT_EQ(list[2]->Position(), Vec3(0.75f, -1, 0));
}

}  // namespace
}  // namespace tavik
