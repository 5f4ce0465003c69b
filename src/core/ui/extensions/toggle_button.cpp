#include "core/ui/extensions/toggle_button.h"

#include "engine/input/pointer_trigger.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace tavik::Brisolt::UIExtensions {

void ToggleButton::SetState(bool state) {
  isOn = state;
  if (image) image->sprite = state ? spriteOn : spriteOff;
}

void ToggleButton::OnCreate() {
  if (!selectTransform) selectTransform = node();
  image = node().Get<Image>();

  Node& clicked = *selectTransform;
  TakePresses(clicked);
  PointerTrigger* trigger = clicked.Get<PointerTrigger>();
  if (!trigger) trigger = &clicked.Add<PointerTrigger>();
  trigger->onPointerClick.Connect(this, [this](const PointerEvent&) { Toggle(); });
}

void ToggleButton::Toggle() {
  SetState(!isOn);
  onChanged.Emit();
}

}  // namespace tavik::Brisolt::UIExtensions
