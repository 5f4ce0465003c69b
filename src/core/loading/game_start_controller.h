#pragma once

#include "engine/ui/text.h"

namespace tavik {

/// Prepares the process in the boot scene, and opens the home scene after a pause.
class GameStartController : public Component {
 public:
  Ref<Text> versionText;

  void OnCreate() override;
  void Start() override;
  void Play();
};

}  // namespace tavik
