#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// Finds out once whether the internet can really be reached.
class InternetTracking : public Component {
 public:
  static inline Ref<InternetTracking> Instance;
  bool InternetConnected = false;

  void OnCreate() override;
  void Start() override;

 private:
  Routine Probe();
};

}  // namespace tavik
