/*
 * Owns two node trees, one replaced with each scene and one kept, and drives both frame by frame.
 * Nodes and components note pending work in lists of starts, updates and doomed nodes, which Step
 * works through in a fixed order. References in those lists can be empty by the time they are
 * reached, so they are checked before use. Destruction and scene loads come last, when no update
 * pass is under way.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavik {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
  if (current) throw std::logic_error("there is a world already");
  current = this;
  // The frame number is not reset and goes on counting from an earlier world.
  Time::now_ = Time::realNow_ = Time::sceneLoadedAt_ = 0;
  // A new node starts out inactive in the hierarchy; the refresh makes the root active.
  keptRoot_->RefreshActivity();
  sceneRoot_->RefreshActivity();
}

World::~World() {
  // Both trees are dismantled before either is freed, so hooks in one can still reach the other.
  // The global pointer goes last because hooks may call Get.
  sceneRoot_->Dismantle();
  keptRoot_->Dismantle();
  sceneRoot_.reset();
  keptRoot_.reset();
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() {
  return current != nullptr;
}

void World::RegisterScene(std::string name, Template build) {
  scenes_[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name) {
  if (!scenes_.contains(name)) throw std::runtime_error("there is no scene named " + name);
  // Only noted here; a later request in the same frame replaces it.
  nextScene_ = std::move(name);
}

void World::LoadSceneNow(std::string name) {
  LoadScene(name);
  // Step passes the very string that this reset destroys, hence the parameter by value.
  nextScene_.reset();
  beforeSceneLoad.Emit();

  sceneRoot_->Dismantle();
  sceneRoot_ = std::make_unique<Node>();
  sceneName_ = std::move(name);
  ++sceneLoads_;
  Time::sceneLoadedAt_ = Time::now_;

  // Held during the build, so hooks wait until the whole tree is wired; the release then runs them
  // together.
  sceneRoot_->Hold(true);
  scenes_.at(sceneName_)(*sceneRoot_);
  sceneRoot_->Hold(false);
  // The new scene is started at once, before its first Step.
  RunStarts();
  FinishDestruction();
}

Node* World::Find(std::string_view path) const {
  Node* found = sceneRoot_->Find(path);
  return found ? found : keptRoot_->Find(path);
}

Node& World::Instantiate(const Template& build, Node* parent) {
  Node& node = (parent ? *parent : *sceneRoot_).AddChild("");
  node.Hold(true);
  build(node);
  node.Hold(false);
  return node;
}

void World::Step(float realSeconds) {
  AdvanceTime(realSeconds);
  RunStarts();
  PruneUpdateList();

  // A delta of 0.05 on an empty backlog runs two steps of 0.02 and carries 0.01 into the next
  // frame.
  for (fixedBacklog_ += Time::Delta(); fixedBacklog_ >= Time::kFixedStep; fixedBacklog_ -= Time::kFixedStep) {
    RunUpdates(&Component::FixedUpdate);
  }
  RunUpdates(&Component::Update);
  tweens_.Advance(Time::Delta());
  scheduler_.RunDue();
  // Components that began running during this frame's updates, tweens or routines are started
  // before the late updates.
  RunStarts();
  RunUpdates(&Component::LateUpdate);
  scheduler_.RunEndOfFrame();

  FinishDestruction();
  if (nextScene_) LoadSceneNow(*nextScene_);
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  Notify(&Component::OnApplicationQuit);
}

void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(component);
  // The flag prevents a second entry when a component is switched off and on between two prunings.
  if (component.hasUpdates_ && !std::exchange(component.inUpdateList_, true))
    updateList_.push_back(component);
}

void World::AdvanceTime(float realSeconds) {
  ++Time::frame_;
  Time::realDelta_ = realSeconds;
  Time::realNow_ += realSeconds;
  // The cap comes before the scale: at scale 0.5 a frame of 0.3 s moves game time by 0.025 s,
  // while real time takes the full 0.3 s.
  Time::delta_ = std::min(realSeconds, Time::kLongestStep) * Time::scale;
  Time::now_ += Time::delta_;
}

void World::RunStarts() {
  // Start may bring further components to life, so this repeats until none are left. One that is
  // not running is dropped here, and Enlist adds it again when it next runs.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) component->Start();
    }
  }
}

// A hook may lengthen the list, hence the index.
void World::RunUpdates(void (Component::*hook)()) {
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* component = updateList_[i].Get();
    if (component && component->running_ && component->started_) (component->*hook)();
  }
}

void World::PruneUpdateList() {
  std::erase_if(updateList_, [](const Ref<Component>& component) {
    if (!component) return true;
    // The flag is cleared together with the removal, so that Enlist can add the component again.
    component->inUpdateList_ = component->running_;
    return !component->running_;
  });
}

void World::FinishDestruction() {
  // Hooks may doom more nodes, which go in another round. A node that went along with its parent
  // leaves an empty reference.
  while (!doomed_.empty()) {
    for (const Ref<Node>& node : std::exchange(doomed_, {})) {
      if (!node) continue;
      node->Dismantle();
      node->Detach().reset();
    }
  }
}

void World::Notify(const std::function<void(Component&)>& hook) {
  for (const Node* root : {keptRoot_.get(), sceneRoot_.get()}) {
    // Inactive branches are left out, but disabled components on active nodes are told.
    for (Component* component : root->ComponentsBelow(false)) {
      if (component->created_) hook(*component);
    }
  }
}

}  // namespace tavik
