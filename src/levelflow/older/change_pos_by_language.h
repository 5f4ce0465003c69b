#pragma once

#include <array>

#include "engine/scene/node.h"

namespace tavik {

/// Moves its node to a place of its own for each language, as the stored language changes.
class ChangePosByLanguage : public Component {
 public:
  static constexpr int kPlaces = 11;  ///< The first eleven of `kLanguageOrder`; the others take place 0.

  std::array<Vec3, kPlaces> pos{};

  /// Which place the stored language, or failing that the device's, takes.
  static int PlaceIndex();

  void Start() override;
  void ChangePos();
};

}  // namespace tavik
