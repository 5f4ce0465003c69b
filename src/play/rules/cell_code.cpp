/*
 * Translates the cell codes of a level file into kinds of card through one constant table. Each
 * row serves two neighbouring codes, since face up or down is not part of the kind and is told
 * from the code's parity by IsFaceDownCell. The place of a row is its meaning: a row put in or
 * taken out in the middle shifts the codes after it and changes what existing level files hold.
 * The 45 rows must match kLastCellCode, which is 90.
 */
#include "play/rules/cell_code.h"

#include <array>

namespace tavik {
namespace {

using enum CardType;
using M = CellMark;

// One row for each pair of codes, from 1 and 2 on.
constexpr std::array<CellKind, 45> kCellCodeTable = {{
    {Normal},                                         // 1, 2
    {Normal, true},                                   // 3, 4
    {Joker},                                          // 5, 6
    {Bandage, false, false, M::Bandage},              // 7, 8
    {Bandage, true, false, M::Bandage},               // 9, 10
    {Key, false, false, M::Key, 0},                   // 11, 12
    {Lock, false, false, M::Lock, 0},                 // 13, 14
    {Lock, true, false, M::Lock, 0},                  // 15, 16
    {Key, false, false, M::Key, 1},                   // 17, 18
    {Lock, false, false, M::Lock, 1},                 // 19, 20
    {Lock, true, false, M::Lock, 1},                  // 21, 22
    {Key, false, false, M::Key, 2},                   // 23, 24
    {Lock, false, false, M::Lock, 2},                 // 25, 26
    {Lock, true, false, M::Lock, 2},                  // 27, 28
    {Key, false, false, M::Key, 3},                   // 29, 30
    {Lock, false, false, M::Lock, 3},                 // 31, 32
    {Lock, true, false, M::Lock, 3},                  // 33, 34
    {Key, false, false, M::Key, 4},                   // 35, 36
    {Lock, false, false, M::Lock, 4},                 // 37, 38
    {Lock, true, false, M::Lock, 4},                  // 39, 40
    {Moss, false, false, M::Moss, 0},                 // 41, 42
    {Vine, false, false, M::Vine, 0},                 // 43, 44
    {Vine, true, false, M::Vine, 0},                  // 45, 46
    {Moss, false, false, M::Moss, 1},                 // 47, 48
    {Vine, false, false, M::Vine, 1},                 // 49, 50
    {Vine, true, false, M::Vine, 1},                  // 51, 52
    {UpDown, false, false, M::UpDown, 0, 0},          // 53, 54
    {UpDown, false, false, M::UpDown, 0, 1},          // 55, 56
    {Chain, false, false, M::Chain},                  // 57, 58
    {Chain, true, false, M::Chain},                   // 59, 60
    {Kelp, false, false, M::Kelp},                    // 61, 62
    {Kelp, true, false, M::Kelp},                     // 63, 64
    {Leaf, false, false, M::Leaf, 0},                 // 65, 66
    {Leaf, true, false, M::Leaf, 0},                  // 67, 68
    {Normal, false, true},                            // 69, 70
    {Moss, true, false, M::Moss, 0},                  // 71, 72
    {Moss, true, false, M::Moss, 1},                  // 73, 74
    {MossUpDown, false, false, M::MossUpDown, 0, 0},  // 75, 76
    {MossUpDown, false, false, M::MossUpDown, 0, 1},  // 77, 78
    {MossUpDown, false, false, M::MossUpDown, 1, 0},  // 79, 80
    {MossUpDown, false, false, M::MossUpDown, 1, 1},  // 81, 82
    {VineUpDown, false, false, M::VineUpDown, 0, 0},  // 83, 84
    {VineUpDown, false, false, M::VineUpDown, 0, 1},  // 85, 86
    {VineUpDown, false, false, M::VineUpDown, 1, 0},  // 87, 88
    {VineUpDown, false, false, M::VineUpDown, 1, 1},  // 89, 90
}};

}  // namespace

// Subtracting 1 before halving brings an odd code and the even one after it to the same row: 9 and
// 10 both give row 4, the gold bandage card. The range test comes first because the array is not
// checked when it is read. Code 0, the empty cell, and kHandCellCode give none, so callers that
// allow an empty cell must test for 0 themselves, as ReadGrid does.
std::optional<CellKind> KindOfCell(int code) {
  if (code < 1 || code > kLastCellCode) return std::nullopt;
  return kCellCodeTable[(code - 1) / 2];
}

// Gold comes from the table, so a new gold row is counted without a change here, whereas
// IsBlueCell names its two codes itself. A code outside the table is not gold.
bool IsGoldCell(int code) {
  const auto kind = KindOfCell(code);
  return kind && kind->gold;
}

}  // namespace tavik
