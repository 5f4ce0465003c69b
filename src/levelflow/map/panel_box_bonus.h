#pragma once

// The two panels of the map's reward boxes: the chooser of one box out of three, and the reward that
// shows and grants a box's content.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "core/panels/panel_type.h"
#include "engine/base/signal.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/farm/farm_counters.h"

namespace tavik {

/// Three closed boxes; the one tapped grows in the middle and the panel closes. Then every box that was
/// openable is marked opened, and the reward panel pays each of them.
class PanelBoxBonus : public PanelBase {
 public:
  std::array<Ref<Node>, 3> light;
  std::array<Ref<Image>, 3> box;

  /// The boxes to mark opened when the chooser closes.
  static inline Signal<> Exit;

  void OnEnter() override;
  void OnExit() override;
  void OpenBonus(int index);

 private:
  bool chosen_ = false;
};

/// Shows a box's content and grants it: coins that fly to the counter one by one, up to three tools and a
/// farm animal.
class PanelBoxBonusPanel : public PanelBase {
 public:
  using Content = std::array<int, 5>;

  /// The content to grant, laid out as `LevelBox::bonus`.
  static inline Content bonus = {1, 1, 2, 3, 1};

  /// The boxes opened and not yet paid, oldest first. Each pays once, at the next visit.
  static inline std::deque<Content> pending;

  Template goldTemplate;
  Template goldAddEffect;
  Ref<Node> goldPos;
  std::array<Ref<Node>, 4> bonusGo;
  std::array<Ref<Text>, 4> count;
  Ref<FeedIcon> feedIcon;  ///< The map's farm button, whose tip points at the farm.
  std::string nameforTracking = "PopupBoxBonus";

  void OnEnter() override;

 private:
  Routine ShowBonus();
  Routine ShowGold();
  Routine AddGold(int coins);
  Routine ShowTool();
  void Exit(bool animal);

  std::vector<Content> contents_;
};

/// Enters the panel as soon as the stack takes entries again.
void EnterPanelWhenFree(PanelType type);

}  // namespace tavik
