/*
 * Works out a box's state from a stored flag and a level's lock. ShowBox offers the bonus, and
 * OpenBox, run when the chooser closes, stores the flag and queues the bonus for payment.
 */
#include "levelflow/map/level_box.h"

#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "levelflow/map/panel_box_bonus.h"

namespace tavik {

bool LevelBox::IsOpened() const {
  return Prefs::GetInt(Key()) != 0;
}

void LevelBox::Show(int look) {
  if (!image) return;
  image->sprite = sprite[look];
  image->SetNativeSize();
}

bool LevelBox::ShowBox() {
  // A box with index 10 waits for level 11 to be open.
  const bool unlocked = !DataManager::GetStageStatus(index + 1);
  if (unlocked && !IsOpened()) {
    PanelBoxBonusPanel::bonus = bonus;
    Show(0);
    PanelBoxBonus::Exit.Connect(this, [this] { OpenBox(); });
    return true;
  }
  // An unlocked box that gets here has been opened already, hence the opened picture.
  Show(unlocked ? 1 : 0);
  return false;
}

// A box subscribed twice to the chooser's close is opened, and paid, once.
void LevelBox::OpenBox() {
  Show(1);
  if (IsOpened()) return;
  Prefs::SetInt(Key(), 1);
  PanelBoxBonusPanel::pending.push_back(bonus);
}

}  // namespace tavik
