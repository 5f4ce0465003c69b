/*
 * Makes the node take presses, and answers them with a squeeze and a click signal while
 * interactable holds.
 */
#include "engine/ui/button.h"

#include "engine/ui/hit_area.h"

namespace tavik {

void Button::Click() {
  if (interactable && IsActiveAndEnabled()) onClick.Emit();
}

void Button::OnCreate() {
  TakePresses(node());
}

void Button::OnPointerDown(const PointerEvent&) {
  if (interactable) node().SetSqueeze(pressedScale);
}

}  // namespace tavik
