/*
 * Finds or adds a click trigger on the chosen node and turns each click into a state change, a
 * sprite swap and then a signal.
 */
#include "core/ui/extensions/toggle_button.h"

#include "engine/input/pointer_trigger.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace tavik::Brisolt::UIExtensions {

void ToggleButton::SetState(bool state) {
  IsOn = state;
  if (Image) Image->sprite = state ? SpriteOn : SpriteOff;
}

void ToggleButton::OnCreate() {
  if (!_selectTransform) _selectTransform = node();
  Image = node().Get<tavik::Image>();

  Node& clicked = *_selectTransform;
  TakePresses(clicked);
  PointerTrigger* trigger = clicked.Get<PointerTrigger>();
  if (!trigger) trigger = &clicked.Add<PointerTrigger>();
  trigger->onPointerClick.Connect(this, [this](const PointerEvent&) { Toggle(); });
}

void ToggleButton::Toggle() {
  // The state changes before the signal, so listeners that read `IsOn` get the new value.
  SetState(!IsOn);
  onChanged.Emit();
}

}  // namespace tavik::Brisolt::UIExtensions
