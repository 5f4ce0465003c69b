/*
 * Translates between numeric cell codes and card descriptions, both ways, through one table. An
 * entry's position determines its two codes, so moving or inserting entries changes what existing
 * codes mean.
 */
#include "levels/model/cell_code.h"

#include <algorithm>
#include <array>

namespace tavik::levels {
namespace {

using enum Kind;
// Names for the `gold` field in the table below.
constexpr bool kGold = true;
constexpr bool kPlain = false;

// One entry for each pair of codes: face up, then face down.
// clang-format off
constexpr std::array<CardKind, kLastCellCode / 2> kKinds = {{
    {Normal}, {Normal, kGold}, {Joker}, {Bandage}, {Bandage, kGold},                           // 1
    {Key, kPlain, 0}, {Lock, kPlain, 0}, {Lock, kGold, 0},                                     // 11
    {Key, kPlain, 1}, {Lock, kPlain, 1}, {Lock, kGold, 1},                                     // 17
    {Key, kPlain, 2}, {Lock, kPlain, 2}, {Lock, kGold, 2},                                     // 23
    {Key, kPlain, 3}, {Lock, kPlain, 3}, {Lock, kGold, 3},                                     // 29
    {Key, kPlain, 4}, {Lock, kPlain, 4}, {Lock, kGold, 4},                                     // 35
    {Moss, kPlain, 0}, {Vine, kPlain, 0}, {Vine, kGold, 0},                                    // 41
    {Moss, kPlain, 1}, {Vine, kPlain, 1}, {Vine, kGold, 1},                                    // 47
    {UpDown, kPlain, 0, 1}, {UpDown, kPlain, 0, -1},                                           // 53
    {Chain}, {Chain, kGold}, {Kelp}, {Kelp, kGold}, {Leaf}, {Leaf, kGold},                     // 57
    {Blue}, {Moss, kGold, 0}, {Moss, kGold, 1},                                                // 69
    {Moss, kPlain, 0, 1}, {Moss, kPlain, 0, -1}, {Moss, kPlain, 1, 1}, {Moss, kPlain, 1, -1},  // 75
    {Vine, kPlain, 0, 1}, {Vine, kPlain, 0, -1}, {Vine, kPlain, 1, 1}, {Vine, kPlain, 1, -1},  // 83
}};
// clang-format on

}  // namespace

CardKind KindOf(int code) {
  // Codes 5 and 6 both come to index 2, the joker, as integer division drops the half. From 91 on,
  // at() throws.
  return kKinds.at((code - 1) / 2);
}

std::optional<int> CodeOf(const CardKind& kind, bool faceDown) {
  // Compares kind, gold, group and drift, so a normal card with a stray group has no code.
  const auto found = std::ranges::find(kKinds, kind);
  if (found == kKinds.end()) return std::nullopt;
  // The joker at index 2 gives 5 face up and 6 face down.
  return static_cast<int>(found - kKinds.begin()) * 2 + (faceDown ? 2 : 1);
}

}  // namespace tavik::levels
