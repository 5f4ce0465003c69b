#pragma once

#include <vector>

#include "decor/dialog/dialogue.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace tavik {

class DialogueView;

/// Runs the story lines one after another on the dialogue panel.
class DialogueController : public Component {
 public:
  Ref<DialogueView> view;

  Action StartEvent;
  /// Runs at the end of every run, until its owners disconnect.
  Signal<> FinishEvent;

  std::vector<Dialogue> currentDialogueList;
  int currentDialogueIndex = 0;

  void Initialize();

  /// Starts a run with these lines after `delayTime`; with none, the run ends at once.
  void ShowDialogues(const std::vector<Dialogue>& dialogues, float delayTime);
  /// Adds lines to the end of the run on screen.
  void CombineCurrentWithDialogs(const std::vector<Dialogue>& dialogues);

  void ShowNextDialogue();
  void DialogueFinish();

  bool IsShowingDialogue() const;

 private:
  RoutineHandle delayedStart_;
};

}  // namespace tavik
