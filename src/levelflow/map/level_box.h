#pragma once

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tavik {

/// A reward box beside a level of the map. It can be opened once the level after it is unlocked.
class LevelBox : public Component {
 public:
  /// Coins, units of tools 0, 1 and 2, and a farm animal's kind + 1 (0 for none).
  std::array<int, 5> bonus{};
  int index = 0;  ///< The box belongs to level `index` + 1.
  Ref<Image> image;
  std::array<const Sprite*, 2> sprite{};  ///< Closed, opened.

  /// Refreshes the picture; true when the box can be opened now, in which case it hands its content to the
  /// reward panel and waits for the chooser to close.
  bool ShowBox();
  void OpenBox();

  bool IsOpened() const;
  std::string Key() const { return "Box" + std::to_string(index); }

 private:
  void Show(int look);
};

}  // namespace tavik
