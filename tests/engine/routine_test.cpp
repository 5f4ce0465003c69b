/*
 * Routines and timed calls are started on a host component, the world is stepped in frames of a
 * sixtieth of a second, and a log shows how far each has come. The fixture's routines are shared
 * material: they nest, wait on a condition, count real time or remove their own host midway.
 * Time::scale is global, so a test that changes it sets it back to 1.
 */
#include "engine/world_fixture.h"

namespace tavik {
namespace {

class RoutineTest : public WorldTest {
 public:
  Routine Inner() {
    log.push_back("inner");
    co_await Seconds(0.2f);
    log.push_back("waited");
  }

  Routine Outer() {
    co_await Inner();
    co_await Until([this] { return open; });
    co_await host->StartRoutine(Inner());
    co_await EndOfFrame();
    log.push_back("end");
  }

  Routine EndHost(bool destroy) {
    // Read again after the host is gone, this shows that the routine's locals outlive the Destroy
    // call until its next wait.
    const std::string local(100, 'x');
    co_await NextFrame();
    if (destroy) {
      host->node().Destroy();
    } else {
      host->node().SetActive(false);
    }
    log.push_back(local.substr(0, 1));
    co_await NextFrame();
    log.push_back("too late");
  }

  Routine WaitReal() {
    co_await RealSeconds(0.1f);
    log.push_back("real");
  }

  Ref<Component> host = NewNode().Add<Component>();
  bool open = false;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsForOthers) {
  const RoutineHandle outer = host->StartRoutine(Outer());
  // The wait of 0.2 s takes 12 frames, so 11 are one too few.
  RunFrames(11);
  EXPECT_EQ(log, Log{"inner"});
  RunFrames(1);
  EXPECT_EQ(log, (Log{"inner", "waited"}));

  open = true;
  RunFrames(15);
  EXPECT_EQ(log, (Log{"inner", "waited", "inner", "waited", "end"}));
  EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, TheSchedulerIsIdleUntilTheFirstWakingAndNeverWhileARoutineAsksEachFrame) {
  const Scheduler& scheduler = World::Get().scheduler();
  EXPECT_TRUE(scheduler.IsIdleFor(10));
  host->StartRoutine(Inner());
  EXPECT_TRUE(scheduler.IsIdleFor(0.15));
  EXPECT_FALSE(scheduler.IsIdleFor(0.2));
  Time::scale = 2;
  EXPECT_FALSE(scheduler.IsIdleFor(0.15));  // in game time that is 0.3 s
  Time::scale = 1;

  host->StartRoutine(WaitReal());
  EXPECT_FALSE(scheduler.IsIdleFor(0.1));
  RunFrames(13);
  EXPECT_TRUE(scheduler.IsIdleFor(10));

  host->StartRoutine(Until([this] { return open; }));
  EXPECT_FALSE(scheduler.IsIdleFor(0));
}

TEST_F(RoutineTest, MayDeactivateOrDestroyItsOwnNode) {
  host->Invoke(1, Note("too late"));
  host->StartRoutine(EndHost(false));
  RunFrames(1);
  // An inactive host refuses a routine outright: not even "inner" is logged. The pending Invoke
  // was dropped too, as 90 active frames do not bring it back.
  EXPECT_FALSE(host->StartRoutine(Inner()).IsRunning());
  host->node().SetActive(true);
  RunFrames(90);

  host->StartRoutine(EndHost(true));
  RunFrames(5);
  EXPECT_FALSE(host);
  EXPECT_EQ(log, (Log{"x", "x"}));
}

TEST_F(RoutineTest, ASlowFrameKeepsTimersInOrder) {
  host->Invoke(0.04f, Note("third"));
  host->Invoke(0.02f, Note("first"));
  host->Invoke(0.02f, Note("second"));
  host->Invoke(0.03f, Note("cancelled")).Stop();
  host->Invoke(1, Note("beyond the longest step"));

  // The step is cut to a longest length under one second, so the last call is not yet due. Equal
  // times run in the order they were asked for.
  world.Step(10);

  EXPECT_EQ(log, (Log{"first", "second", "third"}));
}

TEST_F(RoutineTest, RepeatedCallsDoNotDriftAndOutlastStopAllRoutines) {
  int calls = 0;
  host->InvokeRepeating(0, 0.11f, [&] { ++calls; });
  host->StopAllRoutines();
  RunFrames(661);
  // 661 frames are 11.02 s, which holds 100 intervals of 0.11 s after the call at 0. Rounding each
  // interval up to 7 frames would give only 95.
  EXPECT_EQ(calls, 101);
}

TEST_F(RoutineTest, RealWaitsIgnoreTheTimeScale) {
  Time::scale = 0;
  host->Invoke(0.1f, Note("game"));
  host->StartRoutine(WaitReal());
  RunFrames(30);
  Time::scale = 1;
  EXPECT_EQ(log, Log{"real"});
}

}  // namespace
}  // namespace tavik
