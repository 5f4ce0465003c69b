#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace tavik {

/// The level label with its difficulty badge: easy below level 6, then normal or hard.
class UI_Level : public Component {
 public:
  static constexpr int kFirstRatedLevel = 6;

  /// Element 0 is the word before the number.
  std::vector<std::string> levelString{"Level"};
  std::array<Ref<Node>, 3> dificultsText;
  Ref<Text> text;

  void OnCreate() override;
  void Initialize();
  void ShowLevelDificult(int index);

  static int DifficultyOf(int stage);
};

}  // namespace tavik
