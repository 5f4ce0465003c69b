/*
 * Fills in whichever reference is still empty at creation; those already set stay.
 */
#include "core/ui/extensions/label_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tavik::Brisolt::UIExtensions {

void LabelButton::OnCreate() {
  if (!Button) Button = node().Get<tavik::Button>();
  if (!Label) Label = node().GetInChildren<tavik::Text>(true);
}

}  // namespace tavik::Brisolt::UIExtensions
