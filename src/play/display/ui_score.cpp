/*
 * Shows the target score and pops a mark onto it when the target is met. Clearing the mark kills
 * its tween first.
 */
#include "play/display/ui_score.h"

#include "play/display/display_tweens.h"

namespace tavik {

void UI_ScoreTarget::Initialize(int targetScore) {
  mark->SetActive(false);
  socreText->SetText(std::to_string(targetScore));
  socreText->node().SetActive(true);
}

void UI_ScoreTarget::TargetComplete(bool isComplete) {
  if (!isComplete) {
    KillTweens(*mark);
    mark->SetActive(false);
    return;
  }
  // Without this return, a repeated call would restart the pop.
  if (mark->IsActive()) return;
  mark->SetActive(true);
  DisplayTweens::Pop(*mark, 1, Ease::InCubic);
}

void UI_ScoreTarget::ResetData() {
  socreText->SetText("0");
  mark->SetActive(false);
}

}  // namespace tavik
