#pragma once

#include <array>

#include "core/localization/localization_text.h"
#include "engine/input/pointer_trigger.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

class SpriteRenderer;

/// The tutorial's overlay: the screen dims but for a hole round the target, a hand points at it, and a
/// character gives the hint. A tap in the hole goes to the invisible trigger button laid over it.
class TutorialView : public Component {
 public:
  static constexpr float kTriggerPadding = 62 / 2.5f;  // canvas units round the hole that still take the tap
  static constexpr float kTextPopFrom = 0.8f;
  static constexpr float kTextPopTime = 0.2f;
  static constexpr float kHintGap = 40;     // canvas units between the hole and the hint
  static constexpr float kHintMargin = 16;  // kept free at the screen's sides

  Ref<Camera> uiCamera;
  Ref<Image> blockingPanel;
  Ref<PointerTrigger> blockingTrigger;
  Ref<CanvasGroup> panelRenderer;      // the dimming, four sheets round the hole
  std::array<Ref<Node>, 4> dimSheets;  // above, below, left and right of the hole
  Ref<Node> spriteMask;                // the hole's lit rim
  Ref<Button> triggerButton;
  Ref<Node> handRoot;
  Ref<Node> character;  // the guide: the character and the hint's bubble
  Ref<Node> textBaseImage;
  Ref<LocalizationText> tutorialText;
  float fadeTime = 0.25f;

  float scaleFromCameraToCanvas = 1;
  bool useHand = false;

  void OnCreate() override;

  void Show();
  void Hide(bool active);
  void SetInvisibleActive();

  /// Lights a rectangle of the UI, `padding` world units larger, moved by `offset`.
  void HighlightTarget(const Node& target, Vec2 padding, Vec3 offset = {},
                       bool offsetOnlyTriggerButton = false);
  /// Lights a picture of the room.
  void HighlightTarget(const SpriteRenderer& target, Vec2 padding, Vec3 offset = {});
  void SetupTriggerButton(Vec2 worldSize);

  void SetHand(const Node& target, Vec2 offset);
  void SetText(const std::string& key);
  void SetTextColor(const std::string& key, const std::string& colour);
  void ShowText();
  void SetCharacterPosition(Vec2 position);

  /// Where the hole lies, in the overlay's units from its middle.
  Vec2 HoleCentre() const { return holeCentre_; }
  Vec2 HoleSize() const { return holeSize_; }

 private:
  Vec2 ToOverlay(Vec3 world) const;
  void PlaceHole(Vec3 worldCentre, Vec3 triggerCentre, Vec2 worldSize);
  void PlaceHint();
  void FadeDim(float alpha, Action onComplete = {});

  Vec2 holeCentre_{0};
  Vec2 holeSize_{0};
  float textBaseScale_ = 1;
};

}  // namespace tavik
