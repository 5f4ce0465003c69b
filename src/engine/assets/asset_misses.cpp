/*
 * Collects misses in one static set, so a name missed repeatedly appears once, until Take hands
 * the set over and leaves it empty.
 */
#include "engine/assets/asset_misses.h"

#include <fmt/format.h>
#include <utility>

namespace tavik {
namespace {

std::set<std::string>& Noted() {
  static std::set<std::string> misses;
  return misses;
}

}  // namespace

void AssetMisses::Note(std::string_view kind, std::string_view name) {
  Noted().insert(fmt::format("{} {}", kind, name));
}

std::set<std::string> AssetMisses::Take() {
  return std::exchange(Noted(), {});
}

}  // namespace tavik
