/*
 * Parks waiting tasks by due time on two clocks, game and real, plus a list for the end of the
 * frame, and takes each task out of its container before resuming it.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace tavik {
namespace {

// Twelve frames of 1/60 s are 0.2 s, however the floats round.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

void Scheduler::WakeAfter(double seconds, Task task) {
  gameTime_.emplace(Time::Now() + seconds, Sleeper{std::move(task), Time::Frame()});
}

void Scheduler::WakeAfterReal(double seconds, Task task) {
  realTime_.emplace(Time::RealNow() + seconds, Sleeper{std::move(task), Time::Frame()});
}

void Scheduler::WakeAtEndOfFrame(Task task) {
  endOfFrame_.push_back(std::move(task));
}

void Scheduler::RunDue() {
  RunDue(gameTime_, Time::Now());
  RunDue(realTime_, Time::RealNow());
}

bool Scheduler::IsIdleFor(double seconds) const {
  const auto wakesBefore = [](const Queue& queue, double time) {
    return !queue.empty() && queue.begin()->first <= time + kRoundingSlack;
  };
  // At scale 0.5, ten real seconds look five game seconds ahead; a negative scale counts as zero.
  const double gameSeconds = seconds * std::max(Time::scale, 0.0f);
  return endOfFrame_.empty() && !wakesBefore(gameTime_, Time::Now() + gameSeconds) &&
         !wakesBefore(realTime_, Time::RealNow() + seconds);
}

void Scheduler::RunEndOfFrame() {
  // The list is emptied first, so a task that asks for the end of the frame again waits for the
  // next call.
  for (const Task& task : std::exchange(endOfFrame_, {})) task->Resume();
}

void Scheduler::RunDue(Queue& queue, double now) {
  for (auto next = queue.begin(); next != queue.end() && next->first <= now + kRoundingSlack;) {
    // This skips instead of stopping, since an older sleeper may lie behind one queued in this
    // frame.
    if (next->second.frame == Time::Frame()) {
      ++next;
      continue;
    }
    const Task task = std::move(next->second.task);
    // The resumed task may insert into this queue, which leaves a multimap's iterators valid.
    next = queue.erase(next);
    task->Resume();
  }
}

}  // namespace tavik
