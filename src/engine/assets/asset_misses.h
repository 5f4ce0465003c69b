#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tavik {

/// The names that the game asked for and its assets lack. Each loader notes what it could not find, so that
/// a run through every screen shows what is missing, also where the game goes on without it.
class AssetMisses {
 public:
  /// `kind` is "file", "sprite", "animation" or "text".
  static void Note(std::string_view kind, std::string_view name);

  /// "kind name" for each miss since the last call, sorted.
  static std::set<std::string> Take();
};

}  // namespace tavik
