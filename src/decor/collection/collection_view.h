#pragma once

#include "core/popups/popup_animation.h"
#include "decor/collection/tab_group.h"

namespace tavik {

/// The collection: themes, music and card skins on three tabs.
class CollectionView : public AnimatedPopup {
 public:
  Ref<TabGroup> tabGroup;

  void Show() override;
  void Close(bool forceDestroying) override;
};

}  // namespace tavik
