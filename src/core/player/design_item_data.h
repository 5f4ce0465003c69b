#pragma once

#include <string>
#include <vector>

#include "core/player/currency.h"

namespace tavik {

/// The bit that stands for a variant in `variantUnlockedBits`. Indexes count modulo 32.
constexpr int VariantBit(int index) {
  return static_cast<int>(1u << (static_cast<unsigned>(index) % 32));
}

/// One item of a room: authored with the room, and changed in memory as the player decorates.
struct DesignItemData {
  int variantIndex = -1;  // the variant on show; -1 is the item's look before it is unlocked
  std::string id;
  std::string previousId;  // the item that must be unlocked first, if any
  std::string displayName;
  int variantCount = 3;
  int unlockedCountToUnlock = 0;
  Currency costToUnlock;               // always paid in flowers; the type only chooses the picture
  std::vector<Currency> variantCosts;  // a variant past the end is free
  bool unlocked = false;
  int variantUnlockedBits = 0;

  void Unlock() { unlocked = true; }
  bool IsUnlocked() const { return unlocked; }

  void UnlockVariant(int idx) { variantUnlockedBits |= VariantBit(idx); }
  bool IsVariantUnlocked(int idx) const { return (variantUnlockedBits & VariantBit(idx)) != 0; }
  bool IsAllVariantUnlocked() const;
};

}  // namespace tavik
