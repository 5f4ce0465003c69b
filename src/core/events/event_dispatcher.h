#pragma once

#include <any>
#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "core/events/global_event_id.h"
#include "core/utility/singleton.h"
#include "engine/base/object.h"

namespace tavik {

/// What travels with an event: nothing, a number or a `CountUp`.
using EventParam = std::variant<std::monostate, int, CountUp>;

/// A synchronous bus, one for each enumeration of event ids. A subscription ends with its subscriber.
///
///     GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &Gold::ShowCoins);  // ShowCoins(int)
///     GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, coins);
template <class Id>
class EventDispatcher : public Singleton<EventDispatcher<Id>> {
 public:
  /// `method` takes the event's payload, or nothing. Registered twice, it runs twice.
  template <class Subscriber, class Owner, class... Payload>
  void RegisterEvent(Id eventId, Subscriber* subscriber, void (Owner::*method)(Payload...)) {
    auto call = [=]([[maybe_unused]] const EventParam& param) {
      (subscriber->*method)(std::get<std::decay_t<Payload>>(param)...);
    };

    std::vector<Callback>& callbacks = allCallbacks_[eventId];
    std::erase_if(callbacks, [](const Callback& callback) { return !callback.subscriber; });
    callbacks.push_back({subscriber, method, call});
  }

  /// Undoes the last such registration, if there is one.
  template <class Method>
  void RemoveEvent(Id eventId, const Object* subscriber, Method method) {
    std::vector<Callback>& callbacks = allCallbacks_[eventId];
    for (auto callback = callbacks.end(); callback != callbacks.begin();) {
      --callback;
      const Method* registered = std::any_cast<Method>(&callback->method);
      if (callback->subscriber.Get() == subscriber && registered && *registered == method) {
        callbacks.erase(callback);
        return;
      }
    }
  }

  /// Calls the subscribers in the order of registration; changes that they make count from the next
  /// call. Throws when one of them expects another payload.
  void NotifyEvent(Id eventId, const EventParam& param = {}) {
    const std::vector<Callback> callbacks = allCallbacks_[eventId];
    for (const Callback& callback : callbacks) {
      if (callback.subscriber) callback.call(param);
    }
  }

  void ClearEvent() { allCallbacks_.clear(); }

 private:
  struct Callback {
    Ref<const Object> subscriber;
    std::any method;
    std::function<void(const EventParam&)> call;
  };

  std::map<Id, std::vector<Callback>> allCallbacks_;
};

inline EventDispatcher<GlobalEventId>& GlobalEvents() {
  return EventDispatcher<GlobalEventId>::Instance();
}

}  // namespace tavik
