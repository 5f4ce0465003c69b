#pragma once

#include <string>

#include "engine/ui/text.h"

namespace tavik {

/// The cards left in the hand pile.
class UI_HandCardCount : public Component {
 public:
  Ref<Text> handCount;

  void ShowHandCount(int count) { handCount->SetText(std::to_string(count)); }
  void ResetData() { ShowHandCount(0); }
};

/// The jokers left in the boss pile. The badge shows only while there are some.
class UI_BossCardCount : public Component {
 public:
  Ref<Text> bossCount;
  Ref<Node> badge;

  void ShowBossCount(int count) {
    bossCount->SetText(std::to_string(count));
    if (badge) badge->SetActive(count > 0);
  }
  void ResetData() { ShowBossCount(0); }
};

}  // namespace tavik
