/*
 * Places a node by language, at start and on each change signal.
 */
#include "levelflow/older/change_pos_by_language.h"

#include <span>

#include "core/localization/language_order.h"
#include "core/store/data_manager.h"

namespace tavik {

int ChangePosByLanguage::PlaceIndex() {
  // Searching only the first `kPlaces` names keeps the index within `pos`.
  return LanguageIndex(std::span(kLanguageOrder).first<kPlaces>());
}

void ChangePosByLanguage::Start() {
  DataManager::OnChangeLanguage.Connect(this, [this] { ChangePos(); });
  ChangePos();
}

void ChangePosByLanguage::ChangePos() {
  node().SetLocalPosition(pos[PlaceIndex()]);
}

}  // namespace tavik
