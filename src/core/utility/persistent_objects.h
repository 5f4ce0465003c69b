#pragma once

#include "core/utility/singleton.h"

namespace tavik {

/// Lets its node survive scene loads.
class DontDestroy : public Component {
 public:
  void OnCreate() override { node().KeepAcrossLoads(); }
};

class PreventDestroyingOnLoad : public DontDestroy {};

/// A host for routines and delayed calls that must outlast the scene.
class Timer : public SingletonComponent<Timer> {};

}  // namespace tavik
