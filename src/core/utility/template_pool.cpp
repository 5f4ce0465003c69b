/*
 * Fills a queue with inactive copies and hands them out in the order they were made, falling back
 * to new ones.
 */
#include "core/utility/template_pool.h"

namespace tavik {

void TemplatePool::PreCache(Node* parent) {
  for (int i = 0; i < prepoolCount; ++i) {
    Node& copy = Instantiate(objectTemplate, parent);
    if (name.empty()) name = copy.name;

    copy.name = name;
    copy.SetActive(false);
    inactiveQueue.push(copy);
  }
}

Node& TemplatePool::Get() {
  Ref<Node> copy;
  // Entries that have become empty are popped and passed over until a live copy turns up.
  for (; !copy && !inactiveQueue.empty(); inactiveQueue.pop()) copy = inactiveQueue.front();
  if (!copy) copy = Instantiate(objectTemplate);

  copy->SetActive(true);
  activeQueue.push(copy);
  return *copy;
}

}  // namespace tavik
