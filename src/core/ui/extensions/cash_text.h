#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tavik {
class Text;
}

namespace tavik::Brisolt::UIExtensions {

/// Shows an amount of coins on a label, counting up or down to a new amount, and short forms of big ones.
class CashText : public Component {
 public:
  Ref<tavik::Text> Text;
  /// The whole amount shown last.
  std::int64_t Number = 0;
  bool destroyed = false;

  /// From ten million on, a short form at once; below, a count from the amount shown when `animate` is set.
  void SetCash(std::int64_t amount, bool animate);

  /// 10.0k, 1.5M, 2.0B; below ten thousand the whole amount.
  void SetSmallCash(std::int64_t amount);
  /// As `SetSmallCash`, but thousands stay whole.
  void SetLeaderBoardCash(std::int64_t amount);

  void OnDestroy() override { destroyed = true; }

 private:
  void Show(const std::string& shown);
};

}  // namespace tavik::Brisolt::UIExtensions
