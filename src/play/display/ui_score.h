#pragma once

#include <string>

#include "engine/ui/text.h"

namespace tavik {

/// The target score and the mark that drops on it once the score reaches it.
class UI_ScoreTarget : public Component {
 public:
  Ref<Text> socreText;
  Ref<Node> mark;

  void Initialize(int targetScore);
  void TargetComplete(bool isComplete);
  void ResetData();
};

/// The level's score.
class UI_CurrentScore : public Component {
 public:
  Ref<Text> scoreNum;

  void Initialize() { ChangeScore(0); }
  void ChangeScore(int score) { scoreNum->SetText(std::to_string(score)); }
  void ResetData() { ChangeScore(0); }
};

}  // namespace tavik
