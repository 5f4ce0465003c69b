#pragma once

#include <map>
#include <queue>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace tavik {

/// Copies of a template that are made ahead of their use. They are handed out once and not taken back.
struct TemplatePool {
  std::string name;  // of the copies; the template's own when empty
  Template objectTemplate;
  int prepoolCount = 0;
  std::queue<Ref<Node>> activeQueue;
  std::queue<Ref<Node>> inactiveQueue;

  /// Makes `prepoolCount` inactive copies under `parent`.
  void PreCache(Node* parent);

  /// An active copy; a new one at the top of the scene when none is left.
  Node& Get();

  void Despawn(Node&) {}
  void Clear() {}
};

class PoolingSystem : public Component {
 public:
  std::vector<TemplatePool> pools;
  std::map<std::string, TemplatePool> poolsByName;
};

}  // namespace tavik
