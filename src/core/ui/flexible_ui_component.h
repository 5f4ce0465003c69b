#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// A marker for the nodes of a layout that a screen may stretch. It does nothing by itself.
class FlexibleUIComponent : public Component {};

}  // namespace tavik
