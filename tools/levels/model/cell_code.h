#pragma once

#include <optional>

namespace tavik::levels {

enum class Kind { Normal, Joker, Blue, Bandage, Key, Lock, Moss, Vine, UpDown, Chain, Kelp, Leaf };

// What a cell code says of its card, apart from which side is up.
struct CardKind {
  Kind kind = Kind::Normal;
  bool gold = false;
  int group = 0;  // The colour of a key or lock, the index of a moss or vine.
  int drift = 0;  // What each draw adds to the value.

  bool operator==(const CardKind&) const = default;
};

inline constexpr int kLastCellCode = 90;
inline constexpr int kKeyColours = 5;
inline constexpr int kMossIndexes = 2;

constexpr bool IsFaceDown(int code) {
  return code % 2 == 0;
}

// The code must lie within 1 and `kLastCellCode`.
CardKind KindOf(int code);

// Nothing for a card that no code describes, such as a gold key.
std::optional<int> CodeOf(const CardKind& kind, bool faceDown);

}  // namespace tavik::levels
