#pragma once

#include <optional>

#include "play/card_type.h"

namespace tavik {

/// The mark that a cell code puts on its card.
enum class CellMark {
  None,
  Bandage,
  Key,
  Lock,
  Moss,
  Vine,
  UpDown,
  Chain,
  Kelp,
  Leaf,
  MossUpDown,
  VineUpDown
};

/// What a cell code of a level file makes. Odd codes are face up, the even code after each the same card
/// face down.
struct CellKind {
  CardType type = CardType::Normal;
  bool gold = false;
  bool blue = false;
  CellMark mark = CellMark::None;
  int index = 0;      ///< Colour of a key or lock, index of a moss, vine or leaf.
  int direction = 0;  ///< Of an up-down card: 0 up, 1 down.
};

inline constexpr int kHandCellCode = -1;
inline constexpr int kJokerCellCode = 5;
inline constexpr int kLastCellCode = 90;

/// The card of a code, or none for a code outside 1-90.
std::optional<CellKind> KindOfCell(int code);

constexpr bool IsFaceDownCell(int code) {
  return code > 0 && code % 2 == 0;
}

bool IsGoldCell(int code);
constexpr bool IsBlueCell(int code) {
  return code == 69 || code == 70;
}

}  // namespace tavik
