#pragma once

#include <functional>
#include <vector>

#include "engine/base/object.h"

namespace tavik {

/// A list of listeners, called in the order in which they connected.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  /// Listens for as long as `owner` exists.
  void Connect(const Object* owner, Listener listener) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.IsOrphan(); });
    slots_.push_back({owner, owner != nullptr, std::move(listener)});
  }

  /// Listens for as long as the signal exists.
  void Connect(Listener listener) { Connect(nullptr, std::move(listener)); }

  void Disconnect(const Object* owner) {
    std::erase_if(slots_, [owner](const Slot& slot) { return slot.owned && slot.owner.Get() == owner; });
  }

  void Clear() { slots_.clear(); }
  bool IsEmpty() const { return slots_.empty(); }

  /// Listeners that connect or disconnect meanwhile count from the next call on.
  void Emit(Arguments... arguments) const {
    const std::vector<Slot> slots = slots_;
    for (const Slot& slot : slots) {
      if (!slot.IsOrphan()) slot.listener(arguments...);
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    bool owned = false;
    Listener listener;

    bool IsOrphan() const { return owned && !owner; }
  };

  std::vector<Slot> slots_;
};

}  // namespace tavik
