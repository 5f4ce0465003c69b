/*
 * Turns a card kind into its name by using the enumerator's value as an index, so the table must
 * keep the order of `CardType`.
 */
#include "play/card_type.h"

namespace tavik {

const char* NameOf(CardType type) {
  constexpr const char* kNames[] = {"Hand",  "Normal", "Joker",      "JokerLeft", "Bandage",
                                    "Key",   "Lock",   "Moss",       "Vine",      "UpDown",
                                    "Chain", "Kelp",   "MossUpDown", "Leaf",      "VineUpDown"};
  return kNames[static_cast<int>(type)];
}

}  // namespace tavik
