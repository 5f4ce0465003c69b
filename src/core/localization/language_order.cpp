/*
 * Finds a language's place by comparing whole names, so a stored "German" gives 6 in
 * kLanguageOrder; an empty order also gives 0, which then is no valid index.
 */
#include "core/localization/language_order.h"

#include <algorithm>

#include "core/store/stored_language.h"

namespace tavik {

int LanguageIndex(std::span<const std::string_view> order) {
  auto place = std::ranges::find(order, StoredLanguage::Name());
  if (place == order.end()) place = std::ranges::find(order, StoredLanguage::SystemName());
  return place == order.end() ? 0 : static_cast<int>(place - order.begin());
}

}  // namespace tavik
