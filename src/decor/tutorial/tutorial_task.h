#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/input/pointer_trigger.h"
#include "engine/ui/button.h"

namespace tavik {

/// One step of a tutorial: it waits for its condition, starts after a delay, and is finished by the player's
/// gesture. Make one with `TutorialTask::Create`, which queues it; set its fields before the next frame.
class TutorialTask {
 public:
  virtual ~TutorialTask() = default;

  /// Makes a task of kind T and queues it on the tutorial manager.
  template <class T>
  static T& Create() {
    auto task = std::make_shared<T>();
    T& made = *task;
    Queue(std::move(task));
    return made;
  }

  std::function<bool()> Predicate;  // none: always
  std::function<void()> OnPredicateTrue;
  std::function<void()> OnStart;
  std::function<void()> OnTrigger;

  bool finish = false;
  bool pending = false;
  bool active = false;
  float startTime = 0;  // from the condition holding to the start
  float exitTime = 0;   // from the finish to the next task

  /// Marks the task pending while its condition holds, and says whether it does.
  bool ShouldBePending();

  virtual void Start();
  virtual void Finish();
  virtual void Update(float /*deltaTime*/) {}

 protected:
  /// The gesture: the trigger, then the finish.
  void Trigger();

 private:
  static void Queue(std::shared_ptr<TutorialTask> task);
};

/// Finished by a click on a button.
class PressButtonTask : public TutorialTask {
 public:
  Ref<Button> triggerButton;

  void Start() override;
  void Finish() override;
};

/// Finished by a press on a panel.
class TouchTask : public TutorialTask {
 public:
  Ref<PointerTrigger> touchedPanel;

  void Start() override;
  void Finish() override;
};

/// Finished by a drag towards one side that begins near a place on the screen.
class MoveTask : public TutorialTask {
 public:
  enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  Ref<PointerTrigger> touchedPanel;
  Vec2 startLocation{0};
  float maxBeginTouchDistance = 0;
  float mininumDragMagnitude = 0;
  Side side = Side::Top;
  Vec2 beginTouchLocation{0};

  /// Whether a drag from `beginTouchLocation` to `position` is the gesture.
  bool IsAcceptedDrag(Vec2 position) const;

  void Start() override;
  void Finish() override;
};

}  // namespace tavik
