/*
 * Finds a drawing layer by an exact, case-sensitive search of a small table; an unknown name, such
 * as "card", logs a warning and gets the default layer, so its drawing still shows.
 */
#include "levelflow/older/sorting_layers.h"

#include <spdlog/spdlog.h>

#include <array>
#include <utility>

#include "core/ui/layers.h"

namespace tavik::SortingLayers {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 6> kLayers = {{
    {"Background", Layer::kBackground},
    {"Card", Layer::kCard},
    {"Default", Layer::kDefault},
    {"Tip", Layer::kTip},
    {"Effect", Layer::kEffect},
    {"Panel", Layer::kPanel},
}};

}  // namespace

int Named(std::string_view name) {
  for (const auto& [each, layer] : kLayers) {
    if (each == name) return layer;
  }
  spdlog::warn("There is no sorting layer named {}", name);
  return Layer::kDefault;
}

}  // namespace tavik::SortingLayers
