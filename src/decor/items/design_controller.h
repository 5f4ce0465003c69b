#pragma once

#include <functional>
#include <vector>

#include "decor/items/design_item_view.h"

namespace tavik {

class VariantSelectingUIView;
class SelectedItemInfoUIView;
class CurrencyUIView;
class EditRoomUIView;
class DesignItemEffectController;

/// The play of the room on screen: which lock icons show, the flower payment, and the variants' preview,
/// payment and apply.
class DesignController : public Component {
 public:
  static constexpr int kMostIconsAtLoad = 4;
  static constexpr int kMostIconsAfterPayment = 5;  // the paid item's icon still counts
  static constexpr float kIconFadeDuration = 0.25f;
  static constexpr float kIconGrowDuration = 0.25f;
  static constexpr float kIconShrinkDuration = 0.15f;

  Ref<VariantSelectingUIView> variantSelectView;
  Ref<SelectedItemInfoUIView> selectedItemInfoView;
  Ref<CurrencyUIView> currencyView;
  Ref<EditRoomUIView> editRoomView;
  Ref<DesignItemEffectController> itemEffectHandler;

  std::function<void(DesignItemView&)> UnlockItemFinishEvent;
  std::function<void(DesignItemView&)> UnlockItemFailedEvent;
  /// Raised when a look that costs coins finds too few; nothing is paid, and the picker stays open.
  std::function<void(DesignItemView&)> UnlockVariantFailedEvent;
  bool IsTouchEnabled = false;

  void Initialize(const std::vector<DesignItemView*>& items);

  void OnDesignItemTouched(DesignItemView& item);
  void OnDesignIconTouched(DesignItemView& item);

  bool ItemUnlockCondition();
  void ItemUnlockConfirmed();

  void ShowItemVariant();
  void ChangeItemVariant(int variantIndex);
  bool ApplyItemVariantPredicate() { return true; }
  void ApplyItemVariantValidate(Action response);
  void ExitItemVariant();

  /// Shows the lock icons that the unlock order allows; `paid` is the item just paid for, if any.
  void UpdateVisibleIcon(DesignItemView* paid);
  void UnlockItem(DesignItemView& item);

  void SetActiveIconsVisible(bool active, bool fadeAnim);
  void SetActiveIconsVisibleWithAnim(bool active) { SetActiveIconsVisible(active, true); }

  bool IsAllItemsUnlock() const { return remainingItems_.empty(); }
  int GetUnlockedItemCount() const { return static_cast<int>(unlockedItems_.size()); }
  void Clear() {}

  DesignItemView* SelectedItem() const { return selectedItem_.Get(); }
  const std::vector<Ref<DesignItemView>>& RemainingItems() const { return remainingItems_; }
  const std::vector<Ref<Node>>& ActiveIcons() const { return activeIconList_; }

 private:
  void Select(DesignItemView& item);
  bool MayShowIcon(const DesignItemView& item, const DesignItemView* paid) const;
  bool IsRemainingId(const std::string& id) const;
  void ApplySelected(DesignItemView& item, const Action& response);
  bool PayForVariant(DesignItemView& item, int variant, const Action& apply);

  std::vector<Ref<DesignItemView>> remainingItems_;
  std::vector<Ref<DesignItemView>> unlockedItems_;
  std::vector<Ref<Node>> activeIconList_;
  Ref<DesignItemView> selectedItem_;
  int selectedItemVariantIndex_ = DesignItemView::DefaultVariantIndex;
  float iconScale_ = 1;
};

}  // namespace tavik
