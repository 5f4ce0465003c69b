/*
 * Checks that an item's variants are all owned, one bit each.
 */
#include "core/player/design_item_data.h"

namespace tavik {

bool DesignItemData::IsAllVariantUnlocked() const {
  // With three variants, bits 7 pass, while 5 fails at variant 1.
  for (int variant = 0; variant < variantCount; ++variant) {
    if (!IsVariantUnlocked(variant)) return false;
  }
  return true;
}

}  // namespace tavik
