#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/world.h"

namespace tavik {

/// A plain object that is made on first use and lasts for the whole run.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

/// A class's name without its namespaces.
std::string ShortNameOf(const std::type_info& type);

/// A component of which there is one. It survives scene loads, and a later copy destroys its own node.
/// An override of `OnCreate` begins with:
///
///     PersistentSingleton::OnCreate();
///     if (IsDuplicate()) return;
template <class T>
class PersistentSingleton : public Component {
 public:
  /// The one there is, else one that a scene is about to create, else a new one on a node of its own.
  static T& Instance() {
    if (!instance) instance = World::Get().FindComponent<T>();
    if (!instance) instance = World::Get().KeptRoot().AddChild(ShortNameOf(typeid(T))).template Add<T>();
    return *instance;
  }

  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);

    if (IsDuplicate()) {
      node().Destroy();
    } else {
      node().KeepAcrossLoads();
    }
  }

 protected:
  bool IsDuplicate() const { return instance.Get() != this; }

  static inline Ref<T> instance;
};

/// A `PersistentSingleton` that can be asked whether it is there, for code that runs during shutdown and
/// must not bring it back. An override of `OnDestroy` calls this one's.
template <class T>
class SingletonComponent : public PersistentSingleton<T> {
 public:
  static bool IsInstanceExisting() { return instanceExisting_; }
  static bool IsInstanceDestroyed() { return instanceDestroyed_; }

  void OnCreate() override {
    PersistentSingleton<T>::OnCreate();
    if (this->IsDuplicate()) return;

    instanceExisting_ = true;
    instanceDestroyed_ = false;
  }

  void OnDestroy() override {
    if (this->IsDuplicate()) return;

    instanceExisting_ = false;
    instanceDestroyed_ = true;
  }

 private:
  static inline bool instanceExisting_ = false;
  static inline bool instanceDestroyed_ = false;
};

namespace Decor {
template <class T>
using Singleton = tavik::Singleton<T>;
}

namespace Popup {
template <class T>
using ComponentSingleton = SingletonComponent<T>;
}

}  // namespace tavik
