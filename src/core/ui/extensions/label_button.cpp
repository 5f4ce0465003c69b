#include "core/ui/extensions/label_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tavik::Brisolt::UIExtensions {

void LabelButton::OnCreate() {
  if (!button) button = node().Get<Button>();
  if (!label) label = node().GetInChildren<Text>(true);
}

}  // namespace tavik::Brisolt::UIExtensions
