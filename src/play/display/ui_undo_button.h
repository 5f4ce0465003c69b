#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The undo button: free undos first, then a price that rises with each paid undo of the level.
class UI_UnDoButton : public Component {
 public:
  static constexpr int kMostMultiplier = 5;

  /// Every image and text below the button, gathered by `Initialize`.
  std::vector<Ref<Image>> images;
  std::vector<Ref<Text>> texts;
  Ref<Node> count;
  Ref<Text> countText;
  Ref<Node> price;
  Ref<Text> priceText;
  int undoMul = 1;

  int UndoMulti() const;
  int Price() const;

  void Initialize();
  void OnDestroy() override;
  void ShowCount();
  /// The button: pays for and performs one undo.
  void UnDo();
  /// Grey while there is nothing to undo; the button takes taps all the same.
  void CloseUnDo() { Tint(kClosedTint); }
  void OpenUnDo() { Tint(kWhite); }
  void ResetData() {}

 private:
  static constexpr Color kClosedTint{0.7f, 0.7f, 0.7f, 1};

  void Tint(Color tint);

  // The colours that the button was built with, which the tints multiply.
  std::vector<Color> imageColours_;
  std::vector<Color> textColours_;
  /// False when nothing was undone.
  bool PaidUndo();

  bool subscribed_ = false;
};

}  // namespace tavik
