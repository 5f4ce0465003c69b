#pragma once

#include <array>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/ui/image.h"

namespace tavik {

/// The older lucky wheel of the continue offer: eight sectors, the first stop free and then a coin price,
/// each prize applied at once to the running level.
class PanelSpin : public PanelBase {
 public:
  static constexpr int kSectorCount = 8;
  static constexpr float kSectorAngle = 45;

  /// True while the wheel turns idly and the button stops it.
  static inline bool isSpining = true;
  /// The magic-wand sector may still be won in this opening.
  static inline bool canSpinTool2 = true;

  Ref<Node> spinBg;
  std::vector<Ref<Node>> light;
  Ref<Node> clickMask;
  Ref<Node> pointer;
  Ref<Node> textStop;
  Ref<Node> textStopGold;
  Ref<Node> textPlayOn;
  Ref<Node> stopButton;
  Ref<Image> exitButton;
  Ref<Node> mask;
  Ref<Image> toolImage;
  std::array<const Sprite*, kSectorCount> toolSprite{};

  void OnEnter() override;

  /// The stop button.
  void Spin();
  void Exit();

  /// Free while "CanSpin" is 1 and the free stop has not been used.
  static bool IsFree();

  /// What a press draws, with the once-an-opening rule for the magic wand.
  static int DrawSector();

  /// Counts and applies the prize of a sector.
  static void Bonus(int sector);

 private:
  void ShowButton();
  void TurnIdly();
  void SwingPointer();
  void SetStopButtonColor(Color color);
  void Rest(int sector);
  Routine PointerBack();
};

}  // namespace tavik
