#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tavik {

class RoutineTask;

/// A coroutine that is spread over frames. Hand it to `Component::StartRoutine`, or `co_await` it from
/// another. It outlives the call that made it, so it takes its arguments by value and is never a capturing
/// lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() { Discard(); }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineTask;

  explicit Routine(Frame frame) : frame_(frame) {}
  void Discard();

  Frame frame_;
};

/// A started routine, with the routines that it is waiting in.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
 public:
  explicit RoutineTask(Routine routine);

  bool IsRunning() const { return !stopped_; }
  void Resume();

  /// A routine that stops itself runs on to its next wait.
  void Stop();

  /// Notes where to go on, and returns the task for the scheduler to keep.
  static std::shared_ptr<RoutineTask> Park(Routine::Frame frame);

 private:
  Routine routine_;
  std::coroutine_handle<> resumeAt_;
  bool executing_ = false;
  bool stopped_ = false;
};

/// What `StartRoutine` and `Invoke` return. Dropping it leaves the routine running; `co_await` waits for its
/// end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : task_(task) {}

  bool IsRunning() const;
  void Stop();

  Routine operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

/// Waits in game time, for a frame at least.
struct Seconds : std::suspend_always {
  explicit Seconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const;

  double seconds;
};

/// Waits in real time, whatever `Time::scale` is.
struct RealSeconds : std::suspend_always {
  explicit RealSeconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const;

  double seconds;
};

inline Seconds NextFrame() {
  return Seconds(0);
}

/// Waits until the frame's late updates are over.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Asks at once, and then once a frame.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace tavik
