#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_player.h"

namespace tavik {

/// Fills an empty node with components and children, and wires them. No hook runs before it returns.
using Template = std::function<void(Node&)>;

/// The loaded scene, the nodes that are kept across loads, and the stepping of both. One exists at a time.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Get();
  static bool Exists();

  void RegisterScene(std::string name, Template build);

  /// Replaces the scene at the end of the frame. An unknown name throws.
  void LoadScene(std::string name);

  /// The same, at once. Only between frames.
  void LoadSceneNow(std::string name);

  bool IsLoading() const { return nextScene_.has_value(); }
  const std::string& SceneName() const { return sceneName_; }
  /// How many scenes have been loaded, which tells a scene from the one before it of the same name.
  long long SceneLoads() const { return sceneLoads_; }

  /// Raised while the old scene is still whole.
  Signal<> beforeSceneLoad;

  Node& SceneRoot() const { return *sceneRoot_; }
  Node& KeptRoot() const { return *keptRoot_; }

  /// The node at a path such as "/Scene/PlayScene", in the scene or kept; null when there is none.
  Node* Find(std::string_view path) const;

  /// The first T on an active node, or null. It searches everything, so keep the answer.
  template <class T>
  T* FindComponent() const {
    T* kept = keptRoot_->GetInChildren<T>();
    return kept ? kept : sceneRoot_->GetInChildren<T>();
  }

  /// Builds a template as the last child of `parent`, or of the scene's root.
  Node& Instantiate(const Template& build, Node* parent = nullptr);

  /// One frame: starts, fixed steps, updates, tweens, routines, late updates, destruction, a scene load.
  void Step(float realSeconds);

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  Scheduler& scheduler() { return scheduler_; }
  TweenPlayer& tweens() { return tweens_; }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void AdvanceTime(float realSeconds);
  void RunStarts();
  void RunUpdates(void (Component::*hook)());
  void PruneUpdateList();
  void FinishDestruction();
  void Notify(const std::function<void(Component&)>& hook);

  Scheduler scheduler_;
  TweenPlayer tweens_;
  std::map<std::string, Template> scenes_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  long long sceneLoads_ = 0;
  std::unique_ptr<Node> keptRoot_ = std::make_unique<Node>();
  std::unique_ptr<Node> sceneRoot_ = std::make_unique<Node>();

  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> updateList_;  // Running components that override an update hook.
  std::vector<Ref<Node>> doomed_;
  float fixedBacklog_ = 0;
};

inline Node& Instantiate(const Template& build, Node* parent = nullptr) {
  return World::Get().Instantiate(build, parent);
}

}  // namespace tavik
