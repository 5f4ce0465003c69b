// What the economy adds to the home: the star chest's progress on its button.

#include "decor/hud/direct_ui_view.h"
#include "economy/events/star_chest_button.h"
#include "economy/events/star_chest_event.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {

void AddStarChestToHome(DirectUIView& hud) {
  // Set before the early return, so the check is in place even when the HUD has no chest button.
  // It belongs to the class, so one assignment serves all HUDs.
  DirectUIView::starChestAvailable = [] {
    return StarChestEvent::Avalible() && StarChestEvent::HasStepLeft();
  };
  if (!hud.starChestButton) return;
  Node& button = hud.starChestButton->node();
  auto& progress = button.Add<StarChestButton>();

  Node& bar = Kit::AddImage(button, "Progress", "ui/bar_back", {0, -58}, {110, 30}).node();
  // Three units smaller than the bar on each side, which leaves a rim.
  Image& fill = Kit::AddImage(bar, "Fill", "ui/bar_fill", {}, {104, 24});
  fill.fill = Fill::Horizontal;
  progress.fillImage = fill;
  progress.numText = Kit::AddHeading(bar, "Stars", "", {0, 1}, {100, 28}, 22, Kit::Tone::Orange);

  Node& countdown = Kit::AddImage(button, "Countdown", "ui/pill", {0, 58}, {130, 36}).node();
  auto& label = countdown.Add<StarChestText>();
  label.timeText = Kit::AddLabel(countdown, "Time", "", {0, 2}, {120, 30}, 20);
  // The button's component gets the whole pill, while the StarChestText on the pill gets the label
  // inside it.
  progress.timeText = countdown;
}

}  // namespace tavik
