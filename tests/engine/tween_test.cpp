/*
 * Runs tweens on a bare world at 60 frames a second and checks where they stand after a counted
 * number of frames. Note() callbacks write to the log, whose exact contents show which tweens
 * started, completed or were cut off, and in what order. The cases cover easing, delays, killing
 * and completing, sequences, idleness, destroyed targets, paths and turns.
 */
#include "engine/tween/tweens.h"
#include "engine/world_fixture.h"

namespace tavik {
namespace {

class TweenTest : public WorldTest {
 protected:
  float X() const { return node.LocalPosition().x; }

  Node& node = NewNode();
};

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  using namespace Ease;
  for (const Easing& ease :
       std::vector<Easing>{Linear,  InSine,   OutSine,    InOutSine,  InQuad,    OutQuad,          InOutQuad,
                           InCubic, OutCubic, InOutCubic, InQuart,    OutQuart,  InQuint,          OutQuint,
                           InBack,  OutBack,  InOutBack,  OutElastic, OutBounce, Curve::Identity()}) {
    EXPECT_NEAR(ease(0), 0, 1e-6);
    EXPECT_NEAR(ease(1), 1, 1e-6);
  }
  // An ease may pass its end on the way; only the ends are fixed.
  EXPECT_GT(OutBack(0.7f), 1);
  EXPECT_NEAR(Curve::Identity()(0.4f), 0.4f, 1e-6);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndIsOutQuadByDefault) {
  TweenLocalMoveX(node, 12, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  RunFrames(20);
  node.SetLocalPosition(4, 0);
  RunFrames(40);
  // The delay takes 30 frames and leaves 30 of the 60 that the move lasts. OutQuad is at 0.75
  // halfway, and the start is the 4 set during the delay: 4 + 8 * 0.75 = 10.
  EXPECT_NEAR(X(), 10, 1e-3);
  RunFrames(30);
  EXPECT_EQ(X(), 12);
  EXPECT_EQ(log, (Log{"start", "end"}));
}

TEST_F(TweenTest, KillsAndCompletesByTarget) {
  TweenLocalMoveX(node, 5, 1).OnComplete(Note("killed"));
  KillTweens(node);
  TweenLocalMoveY(node, 5, 1).Hold().OnComplete(Note("completed"));
  TweenScale(node, 3, 1).Loops(2, Loop::Yoyo);
  TweenTurn(node, {0, 0, 360}, 1).Loops(kForever);
  // The held move lands on 5 and reports it, and the yoyo ends back at scale 1. The endless turn
  // has no end to jump to, so it is still running below.
  CompleteTweens(node);
  // Passing false lands on the end value without calling OnComplete.
  TweenLocalMoveY(node, 7, 1).OnComplete(Note("silent")).Complete(false);
  RunFrames(90);

  EXPECT_EQ(node.LocalPosition(), Vec3(0, 7, 0));
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_TRUE(IsTweening(node));
  EXPECT_EQ(log, Log{"completed"});
}

TEST_F(TweenTest, ASequencePlaysInOrderAndLoops) {
  Sequence(node)
      .Append(TweenLocalMoveX(node, 10, 0.5f))
      .Join(TweenScale(node, 2, 0.25f))
      .AppendCallback(Note("there"))
      .AppendInterval(0.5f)
      .Append(TweenLocalMoveX(node, 0, 0.5f).Ease(Ease::Linear))
      .Loops(2)
      .OnComplete(Note("end"));

  for (int pass = 0; pass < 2; ++pass) {
    RunFrames(75);
    // A pass takes 90 frames. Frame 75 is halfway through the linear way back from 10 to 0.
    EXPECT_NEAR(X(), 5, 1e-2);
    RunFrames(15);
  }
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(log, (Log{"there", "there", "end"}));
}

TEST_F(TweenTest, ThePlayerIsIdleWhenNothingIsOnItsWayToAnEnd) {
  TweenPlayer& tweens = World::Get().tweens();
  Node& other = NewNode();
  TweenScale(other, 2, 1).Loops(kForever, Loop::Yoyo);
  TweenLocalMoveX(other, 3, 1).Hold();
  // Endless loops and held tweens do not count as busy.
  EXPECT_TRUE(tweens.IsIdle());

  Sequence(node).Append(TweenLocalMoveX(node, 10, 0.5f)).AppendInterval(0.5f);
  EXPECT_FALSE(tweens.IsIdle());
  // The closing interval counts: the sequence lasts 60 frames though its move ends at 30.
  RunFrames(59);
  EXPECT_FALSE(tweens.IsIdle());
  RunFrames(2);
  EXPECT_TRUE(tweens.IsIdle());
}

TEST_F(TweenTest, EndsWithItsTargetOrOwnerAlsoFromItsOwnCallback) {
  Node& other = NewNode();
  TweenScale(node, 2, 1).OnUpdate([this] { node.Destroy(); }).OnComplete(Note("dead target"));
  TweenScale(other, 2, 1).OwnedBy(&node).OnComplete(Note("dead owner"));
  Sequence(other).AppendInterval(0.1f).Append(TweenScale(node, 3, 0.1f)).OnComplete([&] {
    // The callback kills its own sequence and destroys its target, and must still run to its last
    // line.
    KillAllTweens();
    other.Destroy();
    log.push_back("sequence");
  });
  RunFrames(90);
  EXPECT_EQ(log, Log{"sequence"});
}

TEST_F(TweenTest, PathsJumpsAndPunchesPassTheirPointsAndLand) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    node.SetLocalPosition(0, 0);
    TweenPath(node, {{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, 1, type).Ease(Ease::Linear);
    RunFrames(30);
    // Both legs are 5 long, so half the time ends at the middle point.
    EXPECT_NEAR_POINT(node.Position(), Vec3(3, 4, 0));
    RunFrames(30);
  }

  TweenJump(node, {0, 0, 0}, 2, 1, 1).Ease(Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR_POINT(node.Position(), Vec3(3, 2, 0));
  RunFrames(30);

  TweenPunchPosition(node, {1, 0, 0}, 0.5f);
  RunFrames(3);
  EXPECT_GT(X(), 0.8f);
  RunFrames(30);
  EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(TweenTest, ATiltedCardTurnsAboutItsOwnUpright) {
  node.SetLocalAngles({0, 0, 30});
  const Vec3 top = node.ToWorld({0, 1, 0});
  const Vec3 right = node.ToWorld({1, 0, 0});

  TweenTurn(node, {0, -180, 0}, 0.2f);
  RunFrames(12);

  // The turn is added to the tilt. Were it an absolute angle, the card would stand upright and its
  // top would move.
  EXPECT_NEAR_POINT(node.ToWorld({0, 1, 0}), top);
  EXPECT_NEAR_POINT(node.ToWorld({-1, 0, 0}), right);
}

}  // namespace
}  // namespace tavik
