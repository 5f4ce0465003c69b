/*
 * Hangs the goal banner on the play canvas, parked at StartTip::kGoneY with its awning, and gives
 * the StartTip component one slot for each of three goals.
 */
#include "play/display/start_tip.h"
#include "scenes/game/play_screen.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

constexpr Vec2 kGoalAt{0, 38};
constexpr Vec2 kCaptionAt{0, -118};
constexpr Vec2 kCaptionSize{560, 48};

Node& AddGoal(Node& banner, const std::string& name, const std::string& caption) {
  Node& goal = Kit::AddBox(banner, name);
  Kit::AddImage(goal, "Picture", "play/goal_" + name, kGoalAt);
  if (!caption.empty()) Kit::AddLabel(goal, "Caption", caption, kCaptionAt, kCaptionSize, 32);
  return goal;
}

}  // namespace

void BuildStartBanner(Node& playScene) {
  Node& banner = playScene.AddChild("StartTip");
  banner.SetLocalPosition({0, StartTip::kGoneY, 0});
  Kit::AddImage(banner, "Awning", "play/banner", {0, 0});
  auto& tip = banner.Add<StartTip>();
  tip.normalSlot = AddGoal(banner, "normal", "Collect every gold card!");
  tip.blueSlot = AddGoal(banner, "blue", "Collect the gold and the blue cards!");
  tip.comboSlot = AddGoal(banner, "combo", "");
  // AddGoal makes no label for an empty caption, so the combo box gets its one here, where
  // comboText can keep hold of it. comboSlot must be set first.
  tip.comboText = Kit::AddLabel(*tip.comboSlot, "Caption", "", kCaptionAt, kCaptionSize, 32);
}

}  // namespace tavik
