#pragma once

// The sorting layers of `Layer` by the names that the scene's components give them.

#include <string_view>

namespace tavik::SortingLayers {

/// "Background", "Card", "Default", "Tip", "Effect" or "Panel"; any other name is the default layer.
int Named(std::string_view name);

}  // namespace tavik::SortingLayers
