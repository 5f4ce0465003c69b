#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

namespace tavik {

using Action = std::function<void()>;

/// Something that others may refer to weakly, and to which tweens and listeners can belong.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  /// False while the object is hidden away, so that endless tweens on it can rest.
  virtual bool IsAwake() const { return true; }

  /// Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [alive = alive_, callback = std::move(callback)](auto&&... arguments) {
      if (*alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  /// From now on every `Ref` to this object reads as absent.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentRef(const std::type_info& pointerType);

/// A weak handle. It reads as absent once its target is destroyed; using an absent one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target) alive_ = static_cast<const Object*>(target)->alive_;
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowAbsentRef(typeid(T*));
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tavik
