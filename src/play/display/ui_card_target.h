#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace tavik {

/// The target row: the combo target, then the blue and the gold target cards with their collected marks.
/// Element 0 of the three arrays is the combo target; elements 1 and up are card slots.
class UI_CardTarget : public Component {
 public:
  std::vector<Ref<Node>> targetSlot;
  std::vector<Ref<Node>> targetCard;
  std::vector<Ref<Node>> targetMark;
  /// The elements in use for this level, in display order.
  std::vector<Ref<Node>> targetSlotList;
  std::vector<Ref<Node>> targetCardList;
  std::vector<Ref<Node>> targetMarkList;
  /// The gold face, then the blue face.
  std::array<const Sprite*, 2> cardSprite{};
  Ref<Text> targetComboText;
  /// Where the row's middle lies, and how far apart its elements stand, in the slots' parent.
  Vec2 rowCentre{0};
  float slotPitch = 60;
  /// The most that the first and the last element's middles lie apart; a long row closes up.
  float rowWidth = 240;

  /// Lists the elements at once; the faces spin in a second later.
  Routine Initialize(int targetCombo, int targetLength);
  /// `index` counts the gold cards collected, this one included.
  void ShowMark(int index, bool isShow);
  /// `index` counts the blue cards collected, this one included.
  void ShowBlue(int index, bool isShow);
  void ShowTargetCombo();
  void ResetData();

 private:
  static bool LevelHasComboTarget();
  void ListElement(int element);
  void LayOutRow();
  void ShowMarkAt(int position, bool isShow);
  void SpinInFaces();
};

}  // namespace tavik
