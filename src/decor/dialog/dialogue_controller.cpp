/*
 * Walks a list of lines with a single index. ShowDialogues starts the run after a delay, and each
 * close action from the view then asks for the next line. The request that finds none left ends
 * the run through DialogueFinish, where a skip and an empty list arrive too.
 */
#include "decor/dialog/dialogue_controller.h"

#include "decor/dialog/dialogue_view.h"
#include "decor/hud/ui_transition_event_id.h"
#include "engine/ui/graphic.h"

namespace tavik {

void DialogueController::Initialize() {
  if (!view) return;
  view->OnDialogueCloseAction = [this] { ShowNextDialogue(); };
  view->OnSkipAction = [this] { DialogueFinish(); };
}

void DialogueController::ShowDialogues(const std::vector<Dialogue>& dialogues, float delayTime) {
  if (dialogues.empty() || !view) {
    DialogueFinish();
    return;
  }
  currentDialogueIndex = 0;
  currentDialogueList = dialogues;

  // The speakers' pictures are read while the run waits to start, and not in the frame of its first line.
  PreparePictures(view->node());
  view->node().SetActive(true);
  if (StartEvent) StartEvent();
  RaiseTransition(UITransitionEventId::ShowDialog);
  // Drops a start still pending from an earlier call; with two of them waiting, the new list would
  // advance twice.
  delayedStart_.Stop();
  delayedStart_ = Invoke(delayTime, [this] { ShowNextDialogue(); });
}

void DialogueController::CombineCurrentWithDialogs(const std::vector<Dialogue>& dialogues) {
  // The count is read afresh at each step, so added lines are reached without touching the index.
  currentDialogueList.insert(currentDialogueList.end(), dialogues.begin(), dialogues.end());
}

void DialogueController::ShowNextDialogue() {
  const int count = static_cast<int>(currentDialogueList.size());
  if (currentDialogueIndex >= count) {
    DialogueFinish();
    return;
  }
  // The index moves on before the flags are worked out: in a run of three lines it reads 1, 2 and
  // 3, so 1 marks the first and 3 the last. A single line is both.
  const Dialogue& line = currentDialogueList[currentDialogueIndex++];
  const int side = line.size == DialogueSide::Right ? 1 : -1;
  view->ShowDialogue(line.GetContent(), side, currentDialogueIndex == 1, currentDialogueIndex == count,
                     line.speakerSprite);
}

void DialogueController::DialogueFinish() {
  delayedStart_.Stop();  // a run ended before its first line is not told afterwards
  if (view) view->Finish();
  RaiseTransition(UITransitionEventId::HideDialog);
  FinishEvent.Emit();
}

bool DialogueController::IsShowingDialogue() const {
  return view && view->IsActiveAndEnabled();
}

}  // namespace tavik
