/*
 * Writes the stage number behind the level word and lights one of three badges: stage 5 gives
 * badge 0, and from stage 6 a hard level gives 2 and another 1.
 */
#include "play/display/ui_level.h"

#include "core/store/data_manager.h"

namespace tavik {

void UI_Level::OnCreate() {
  if (!text) text = node().Get<Text>();
}

int UI_Level::DifficultyOf(int stage) {
  if (stage < kFirstRatedLevel) return 0;
  return DataManager::isHardLevel(stage) ? 2 : 1;
}

void UI_Level::Initialize() {
  text->SetText(levelString.at(0) + " " + std::to_string(DataManager::stage));
  ShowLevelDificult(DifficultyOf(DataManager::stage));
}

void UI_Level::ShowLevelDificult(int index) {
  for (int badge = 0; badge < static_cast<int>(dificultsText.size()); ++badge) {
    // An index outside 0 to 2 would hide all badges.
    if (dificultsText[badge]) dificultsText[badge]->SetActive(badge == index);
  }
}

}  // namespace tavik
