/*
 * Switches the parts of a booster slot on and off; parts that are not set are skipped, except the
 * icon, which `Disable` needs. `SetCount` also clears the tick, so a selection has to be set after
 * the count.
 */
#include "core/ui/head_start_booster_view.h"

#include <string>

#include "engine/scene/node.h"

namespace tavik {
namespace {

void Show(const Ref<Node>& node, bool flag) {
  if (node) node->SetActive(flag);
}

template <class T>
void Show(const Ref<T>& component, bool flag) {
  if (component) component->node().SetActive(flag);
}

}  // namespace

void HeadStartBoosterView::Disable(const std::shared_ptr<Material>& disableMaterial) {
  iconImage->material = disableMaterial;
  for (const auto& child : iconImage->node().Children()) {
    if (auto* image = child->Get<Image>()) {
      image->material = disableMaterial;
      // Only the first child with an image gets the material; later ones keep theirs.
      break;
    }
  }

  Show(countBgImage, false);
  Show(countText, false);
  Show(tickButton, false);
  Show(costObject, false);
  Show(lockObject, true);
  available = false;
}

void HeadStartBoosterView::SetCount(int count) {
  const bool holdsSome = count > 0;
  Show(countBgImage, holdsSome);
  if (holdsSome) {
    Show(countText, true);
    countText->SetText(std::to_string(count));
  }
  Show(tickButton, false);
  Show(costObject, !holdsSome);
}

void HeadStartBoosterView::SetSelected(bool flag) {
  Show(countBgImage, !flag);
  Show(tickButton, flag);
}

}  // namespace tavik
