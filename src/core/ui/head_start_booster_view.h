#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// One booster slot before a level: the booster's picture, how many the player holds, a tick while it is
/// chosen, and what it costs while there are none.
class HeadStartBoosterView : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Image> countBgImage;
  Ref<Text> countText;
  Ref<Image> tickButton;
  Ref<Node> costObject;
  /// Shown only while the slot is disabled, when there is one.
  Ref<Node> lockObject;

  bool IsAvailable() const { return available; }

  /// Greys the picture and hides everything else: the booster cannot be had yet.
  void Disable(const std::shared_ptr<Material>& disableMaterial);

  /// A count above 0 shows on its badge; otherwise the cost shows.
  void SetCount(int count);

  /// The tick takes the place of the count.
  void SetSelected(bool flag);

 private:
  bool available = true;
};

}  // namespace tavik
