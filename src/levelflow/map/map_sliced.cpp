/*
 * Numbers a map slice's buttons from its block index and puts the current level's marker on the
 * matching button. Each enable or block change runs the whole pass again and looks up the current
 * level afresh.
 */
#include "levelflow/map/map_sliced.h"

#include "core/store/data_manager.h"
#include "engine/tween/tweens.h"
#include "levelflow/map/level_button_manager.h"

namespace tavik {
namespace {

// On the first display the marker hops from the previous level onto the current one.
constexpr float kHopDelay = 0.8f;
constexpr float kHopTime = 1;

}  // namespace

int HighestUnlockedLevel() {
  // A false status counts as unlocked, so the scan from the top stops at the highest such level.
  for (int level = LevelButtonManager::levelCount; level >= 1; --level) {
    if (!DataManager::GetStageStatus(level)) return level;
  }
  return 1;
}

void MapSliced::ChangeButton(int x) {
  index += x;
  SetLevelButton();
}

void MapSliced::SetLevelButton() {
  const int current = HighestUnlockedLevel();
  for (int i = 0; i < static_cast<int>(levelButton.size()); ++i) {
    LevelButton& button = *levelButton[i];
    const int level = LevelOf(i);
    // With `buttonCount` 0 and `index` 1, button 0 shows level 48. Places beyond either end of the
    // map are hidden, and levels below 1 are stored as 0.
    button.index = std::max(level, 0);
    button.node().SetActive(level >= 1 && level <= LevelButtonManager::levelCount);
    button.ShowStatus();

    if (!light) continue;
    if (level == current) {
      if (isFirst) {
        isFirst = false;
        // Starting on the previous button gives the tween below a distance to cover. Button 0 has
        // no predecessor in this slice, so the marker starts from where it is.
        if (i > 0) {
          light->SetParent(&levelButton[i - 1]->node(), false);
          light->SetLocalPosition({0, 0, 0});
        }
      }
      Node& marker = *light;
      marker.SetActive(true);
      marker.SetParent(&button.node(), true);
      button.node().SetAsLastSibling();  // its marker stands over the buttons around it
      marker.SetLocalScale(1);
      if (marker.ChildCount() > 0) marker.Child(0).SetActive(false);
      KillTweens(marker);
      TweenLocalMove(marker, {0, 0, 0}, kHopTime).Delay(kHopDelay).OnComplete([&marker] {
        if (marker.ChildCount() > 0) marker.Child(0).SetActive(true);
      });
    } else if (light->Parent() == &button.node()) {
      // Only a marker still hanging from this button is hidden, not one already moved to the
      // current level's button.
      light->SetActive(false);
    }
  }
}

}  // namespace tavik
