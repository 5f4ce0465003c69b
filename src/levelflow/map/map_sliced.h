#pragma once

#include <vector>

#include "levelflow/map/level_button.h"

namespace tavik {

/// One of the three painted slices that the map recycles as it scrolls. `index` is the block of 47 levels
/// that it shows, and `buttonCount` the place of its first button within a block.
class MapSliced : public Component {
 public:
  static constexpr int kLevelsPerBlock = 47;

  std::vector<Ref<LevelButton>> levelButton;
  int index = 0;
  int buttonCount = 0;

  /// The current level's marker. Its first child is its glow.
  Ref<Node> light;
  bool isFirst = true;

  void OnEnable() override { SetLevelButton(); }

  void ChangeButton(int x);
  void SetLevelButton();

  /// The level of the slice's button `i`.
  int LevelOf(int i) const { return i + buttonCount + index * kLevelsPerBlock + 1; }
};

/// The highest unlocked level, or 1 when none is.
int HighestUnlockedLevel();

}  // namespace tavik
