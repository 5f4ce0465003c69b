// The tutorial step that waits for a drag. The home's script makes none, so it is driven here by real drags
// over a panel of its own.

#include <gmock/gmock.h>

#include "decor/tutorial/tutorial_manager.h"
#include "engine/input_fixture.h"
#include "engine/ui/image.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class MoveTaskDrags : public InputTest {
 protected:
  static constexpr Vec2 kStart{0, -100};  // on the canvas, from the middle of the screen

  MoveTaskDrags() {
    Node& node = NewRect("panel", {600, 900});
    node.Add<Image>().raycastTarget = true;
    panel = &node.Add<PointerTrigger>();
  }

  /// A step that wants an upward drag from near `kStart`.
  MoveTask& UpwardStep() {
    auto& task = TutorialTask::Create<MoveTask>();
    task.touchedPanel = *panel;
    task.startLocation = kStart + kScreenSize / 2.0f;  // the pointer's own coordinates: the screen's
    task.maxBeginTouchDistance = 40;
    task.mininumDragMagnitude = 100;
    task.side = MoveTask::Side::Top;
    task.OnStart = Note("start");
    task.OnTrigger = Note("dragged");
    return task;
  }

  PointerTrigger* panel = nullptr;
};

TEST_F(MoveTaskDrags, EndsOnADragTowardsItsSideThatBeginsNearItsStart) {
  MoveTask& task = UpwardStep();
  task.exitTime = 1;
  auto& next = TutorialTask::Create<TouchTask>();  // keeps the first one the current task through its exit
  next.Predicate = [] { return false; };
  RunFrames(2);
  ASSERT_TRUE(task.active);
  EXPECT_THAT(log, ElementsAre("start"));

  Drag(kStart + Vec2(200, 0), kStart + Vec2(200, 300));  // begun too far away
  Drag(kStart, kStart + Vec2(0, 60));                    // too short
  Drag(kStart, kStart + Vec2(250, 250));                 // exactly along the diagonal
  Drag(kStart, kStart + Vec2(0, -300));                  // the wrong way
  EXPECT_THAT(log, ElementsAre("start"));
  EXPECT_TRUE(task.active);

  Drag(kStart + Vec2(10, -10), kStart + Vec2(30, 300));  // near enough, and up
  EXPECT_THAT(log, ElementsAre("start", "dragged"));
  EXPECT_TRUE(task.finish);
  EXPECT_FALSE(task.active);
  EXPECT_TRUE(panel->onPointerDown.IsEmpty());  // its listeners go with it
  EXPECT_TRUE(panel->onDrag.IsEmpty());

  Drag(kStart, kStart + Vec2(0, 300));
  EXPECT_THAT(log, ElementsAre("start", "dragged"));
  RunFrames(70);
  EXPECT_EQ(TutorialManager::Instance().currentTask.get(), &next);  // after the exit delay
}

TEST_F(MoveTaskDrags, ToTheRightAnyLongDragWillDo) {
  MoveTask& task = UpwardStep();
  task.side = MoveTask::Side::Right;
  RunFrames(2);
  Drag(kStart, kStart + Vec2(-40, -300));  // down, and a little to the left
  EXPECT_THAT(log, ElementsAre("start", "dragged"));
}

}  // namespace
}  // namespace tavik
