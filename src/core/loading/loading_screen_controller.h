#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tavik {

/// The moving parts of the curtain.
class CurtainAnimator : public Component {
 public:
  /// True closes the curtain and false opens it.
  virtual void SetNext(bool next) = 0;
};

/// Closes the curtain, loads a scene behind it, and opens it again. Its node is inactive between loads.
class LoadingScreenController : public Component {
 public:
  Ref<CurtainAnimator> animator;
  float dropDuration = 0.45f;
  float liftDuration = 0.1f;

  void StartAnimating(const std::string& sceneName, Action preLoadAction, Action postLoadAction);

 private:
  Routine Load(std::string sceneName, Action preLoadAction, Action postLoadAction);
};

}  // namespace tavik
