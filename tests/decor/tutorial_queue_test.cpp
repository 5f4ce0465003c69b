/*
 * Queues press and touch tasks on the tutorial manager and checks when each one starts, triggers
 * and gives way to the next. The queue tests build their tasks, let engine time pass with Wait or
 * RunFrames, and read the result from the tasks' flags and from a log that the callbacks fill.
 * Tasks made by Step share one button, so a click goes to whichever of them is listening just
 * then. The drag test at the end needs no engine and asks a MoveTask directly.
 */
#include <gmock/gmock.h>

#include "decor/tutorial/tutorial_manager.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class TutorialQueue : public EngineTest {
 protected:
  TutorialQueue() : button(NewNode("Button").Add<Button>()) {}

  // Create has already queued the task when the fields are filled in, so a test calls this before
  // it runs a frame. The reference returned is the queued task itself, and can be compared with
  // currentTask.
  PressButtonTask& Step(const std::string& name, float startTime, float exitTime = 0) {
    auto& task = TutorialTask::Create<PressButtonTask>();
    task.triggerButton = button;
    task.startTime = startTime;
    task.exitTime = exitTime;
    // The name is captured by copy, since the callbacks run frames after the argument has gone.
    task.OnStart = [this, name] { log.push_back(name + " start"); };
    task.OnTrigger = [this, name] { log.push_back(name + " trigger"); };
    return task;
  }

  TutorialManager& manager() { return TutorialManager::Instance(); }

  Button& button;
  std::vector<std::string> log;
};

TEST_F(TutorialQueue, RunsOneTaskAtATimeWithItsDelays) {
  auto& first = Step("first", 0.5f, 1);
  auto& second = Step("second", 0.25f);
  EXPECT_EQ(manager().currentTask.get(), &first);  // at once, on an idle queue
  // The running task is not counted: only the second is waiting.
  EXPECT_EQ(manager().taskQueue.size(), 1u);

  Wait(0.4);
  EXPECT_TRUE(first.pending);
  EXPECT_TRUE(log.empty());
  // 0.4 seconds fell short of the 0.5 start delay; 0.6 in all is past it.
  Wait(0.2);
  EXPECT_THAT(log, ElementsAre("first start"));

  button.Click();
  button.Click();  // the listeners are gone
  EXPECT_THAT(log, ElementsAre("first start", "first trigger"));
  EXPECT_TRUE(first.finish);

  Wait(0.9);  // the exit delay holds the next one back
  EXPECT_EQ(manager().currentTask.get(), &first);
  // 1.1 seconds since the click, past the exit delay of 1. The second task then starts 0.25 later,
  // which the next wait of 0.35 covers.
  Wait(0.2);
  EXPECT_EQ(manager().currentTask.get(), &second);
  Wait(0.35);
  EXPECT_THAT(log, ElementsAre("first start", "first trigger", "second start"));

  button.Click();
  RunFrames(2);
  EXPECT_EQ(manager().currentTask, nullptr);  // the last one goes at once
}

TEST_F(TutorialQueue, AConditionIsTestedEveryFrameUntilItHolds) {
  bool ready = false;
  int tested = 0;
  auto& task = Step("task", 0);
  task.Predicate = [&] {
    ++tested;
    return ready;
  };
  int seen = 0;
  task.OnPredicateTrue = [&] { ++seen; };

  RunFrames(5);
  // Five frames ran; one is allowed for the task to get going before its first test.
  EXPECT_GE(tested, 4);
  EXPECT_FALSE(task.pending);
  ready = true;
  RunFrames(3);
  EXPECT_EQ(seen, 1);  // a pending task is not tested again
  EXPECT_TRUE(task.active);
}

TEST_F(TutorialQueue, AClearDropsTheTasksAndTheirDelayedStarts) {
  auto& task = Step("task", 0.5f);
  Step("next", 0);
  RunFrames(2);
  // Without a start already under way, the clear below would prove nothing about delayed starts.
  ASSERT_TRUE(task.pending);
  manager().ClearTask();
  // Longer than the 0.5 delay, so a start that survived the clear would have reached the log.
  Wait(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager().currentTask, nullptr);
  EXPECT_TRUE(manager().taskQueue.empty());
}

TEST_F(TutorialQueue, ATouchTaskEndsOnAPressOfItsPanel) {
  auto& panel = NewNode("Panel").Add<PointerTrigger>();
  auto& task = TutorialTask::Create<TouchTask>();
  task.touchedPanel = panel;
  task.OnTrigger = [this] { log.push_back("touched"); };
  RunFrames(2);
  ASSERT_TRUE(task.active);
  panel.OnPointerDown({});
  // The second press must add nothing to the log, as the task ended on the first.
  panel.OnPointerDown({});
  EXPECT_THAT(log, ElementsAre("touched"));
  EXPECT_TRUE(task.finish);
}

TEST(MoveTasks, AcceptADragTowardsTheirSideFromNearTheirStart) {
  MoveTask task;
  task.startLocation = {100, 100};
  task.maxBeginTouchDistance = 20;
  task.mininumDragMagnitude = 50;

  struct Case {
    MoveTask::Side side;
    Vec2 begin;
    Vec2 end;
    bool accepted;
  };
  using enum MoveTask::Side;
  // A drag runs from begin to end, with y growing upwards, so {0, 100} points to Top. The refused
  // ones miss a limit: a begin 50 away where 20 is allowed, or a length of 40 where 50 is needed.
  for (const Case& c : {
           Case{Top, {100, 100}, {100, 200}, true},
           Case{Top, {150, 100}, {150, 200}, false},  // began too far from the start
           Case{Top, {100, 100}, {100, 140}, false},  // too short
           Case{Top, {100, 100}, {200, 200}, false},  // exactly 45 degrees
           Case{Left, {100, 100}, {0, 110}, true}, Case{Bottom, {100, 100}, {100, 0}, true},
           Case{Bottom, {100, 100}, {100, 200}, false},
           Case{Right, {100, 100}, {100, 200}, true},  // any way at all
       }) {
    task.side = c.side;
    task.beginTouchLocation = c.begin;
    EXPECT_EQ(task.IsAcceptedDrag(c.end), c.accepted)
        << static_cast<int>(c.side) << " " << c.end.x << "," << c.end.y;
  }
}

}  // namespace
}  // namespace tavik
