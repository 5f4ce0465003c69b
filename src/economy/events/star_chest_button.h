#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The star chest's progress: banked stars over the current step's need, and whether its countdown shows.
/// Once every step is claimed it shows as full.
class StarChestButton : public Component {
 public:
  static constexpr const char* kClaimedOutText = "Full";

  Ref<Text> numText;
  Ref<Node> timeText;
  Ref<Image> fillImage;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateUI();
};

/// A countdown to the end of the chest's week, ticking each second; it hides itself when none is left.
class StarChestText : public Component {
 public:
  Ref<Text> timeText;
  int timeLeft = 0;

  void OnEnable() override;

 private:
  Routine Tick();
};

}  // namespace tavik
