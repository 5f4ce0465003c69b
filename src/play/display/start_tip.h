#pragma once

#include <array>
#include <string>

#include "engine/ui/text.h"

namespace tavik {

/// The banner that drops in at the start of a level and names its goal.
class StartTip : public Component {
 public:
  static constexpr int kTextCount = 11;
  static constexpr float kOffScreenY = 1000;
  static constexpr float kGoneY = 2500;

  Ref<Node> normalSlot;
  Ref<Node> comboSlot;
  Ref<Node> blueSlot;
  Ref<Text> comboText;
  std::array<std::string, kTextCount> textValue;

  void OnCreate() override;

  /// `count` is not used.
  void ShowStartTip(int count);
  void HideStartTip();

  /// The goal line in every language, which says the same in all of them.
  static std::string GoalText(int targetCombo);
  /// Which of the eleven texts the stored or the device's language picks.
  static int TextIndex();
};

}  // namespace tavik
