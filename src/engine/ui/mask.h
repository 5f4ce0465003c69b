#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// Cuts what lies below its node to the shape of the node's graphic.
class Mask : public Component {
 public:
  explicit Mask(bool showGraphic = true) : showGraphic(showGraphic) {}

  /// Whether that graphic is also drawn. One that is not takes no presses either.
  bool showGraphic;
};

/// Cuts what lies below its node to the node's rectangle, which stands upright. It is cheaper than a `Mask`.
class RectMask : public Component {};

}  // namespace tavik
