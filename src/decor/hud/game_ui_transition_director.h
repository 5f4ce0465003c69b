#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace tavik {

class VariantSelectingUIView;
class SelectedItemInfoUIView;
class EditRoomUIView;
class DirectUIView;

/// The one that shows and hides the home's screens, on the transition events that they raise.
class GameUITransitionDirector : public Component {
 public:
  Ref<VariantSelectingUIView> variantSelectView;
  Ref<SelectedItemInfoUIView> selectedItemInfoView;
  Ref<EditRoomUIView> editRoomView;
  Ref<DirectUIView> directView;
  Ref<Node> roomPageView;

  /// Shows or hides the lock icons of the room's items.
  std::function<void(bool)> SetActiveIconsVisible;

  void OnCreate() override;

  /// Shows the HUD, or hides it with the wallet and closes the item bubble. While the variant picker is
  /// open, the HUD comes back only as far as the picker shows it.
  void ForceCloseAllView(bool flag);

  /// Whether the variant picker is open, over the room or the edit overlay.
  bool IsPicking() const;

 private:
  void Icons(bool visible);
  bool IsEditing() const;

  void OnItemInfoOpen();
  void OnItemInfoClose();
  void OnItemInfoUnlockConfirmed();
  void OnShowVariant();
  void OnApplyOrExitVariant();
  void OnShowEdit();
  void OnHideEdit();
  void OnShowRoomView();
  void OnHideRoomView();
  void OnShowDialog();
  void OnHideDialog();
};

}  // namespace tavik
