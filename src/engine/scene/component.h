#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/routine/routine.h"

namespace tavik {

class Node;

/// A piece of behaviour on a node. Override the hooks that you need.
class Component : public Object {
 public:
  ~Component() override;

  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return running_; }
  bool IsAwake() const override;

  /// Runs the routine up to its first wait. It stops when the node is deactivated or destroyed, and does not
  /// start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);

  /// Stops what `StartRoutine` started; delayed and repeated calls go on.
  void StopAllRoutines();

  /// Delayed and repeated calls. They end as routines do.
  RoutineHandle Invoke(float delay, Action action);
  RoutineHandle InvokeRepeating(float delay, float interval, Action action);
  void CancelInvokes();

  /// At the node's first activation, with the builder's references already wired.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class World;

  void CreateIfDue();
  void RefreshRunning();
  RoutineHandle Launch(Routine routine, std::vector<RoutineHandle>& list);

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::vector<RoutineHandle> invokes_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasUpdates_ = false;
  bool inUpdateList_ = false;
};

}  // namespace tavik
