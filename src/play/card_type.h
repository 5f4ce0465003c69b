#pragma once

namespace tavik {

/// The kinds of card. A hand card is one of the hand pile; a left joker lies on the boss pile.
enum class CardType {
  Hand,
  Normal,
  Joker,
  JokerLeft,
  Bandage,
  Key,
  Lock,
  Moss,
  Vine,
  UpDown,
  Chain,
  Kelp,
  MossUpDown,
  Leaf,
  VineUpDown,
};

/// The member's name, as the driver's `board` writes it.
const char* NameOf(CardType type);

}  // namespace tavik
