#pragma once

// The small components that the card scene's screens hang on their decorations: lights that breathe,
// eyes that blink, clouds that drift, leaves that swing, frames that cycle, an animal that plays now and
// then, and a number made of digit sprites.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace tavik {

/// A random size, and a fade out and back forever.
class SunAni : public Component {
 public:
  Tween tween;
  void OnEnable() override;
  void OnDisable() override { tween.Kill(); }
};

/// A fade out and back forever, after a random delay.
class SpotAni : public Component {
 public:
  Tween tween;
  void OnEnable() override;
  void OnDisable() override { tween.Kill(); }
};

/// Opens and shuts now and then.
class EyeAni : public Component {
 public:
  Ref<Image> image;
  float aniTime = 0.1f;
  float interval = 3;
  Tween tween;

  void OnEnable() override;
  void OnDisable() override { tween.Kill(); }

 private:
  Routine Blink();
};

/// Drifts up or down and back, forever.
class CloudAni : public Component {
 public:
  void Start() override;
};

/// Swings by `rotate` and back, forever.
class LeafAni : public Component {
 public:
  Vec3 rotate{0, 0, 5};
  void OnEnable() override;
};

/// Breathes to `targetScale` and back, forever.
class ButtonAni : public Component {
 public:
  Vec3 targetScale{1.08f, 1.08f, 1};
  float time = 0.8f;
  Easing ease = Ease::InOutQuad;
  void Start() override;
};

/// Shows its sprites one after another, `time` each.
class ImageAni : public Component {
 public:
  Ref<Image> image;
  std::vector<const Sprite*> sprite;
  float time = 0.2f;
  void OnEnable() override;

 private:
  Routine Cycle();
};

/// Plays its animal's animation once, every two or three seconds.
class MapAnimalAni : public Component {
 public:
  Ref<SkeletonAnimation> skeletonGraphic;
  std::string aniName;
  void OnEnable() override;

 private:
  Routine Ani();
};

enum class NumAlignmnet { Mid = 0, Left = 1, Right = 2 };

/// A number in digit sprites, each at its own width, `interval` apart.
class ShowNumber : public Component {
 public:
  std::vector<Ref<Image>> numImage;
  std::vector<const Sprite*> numSprite;
  float interval = 0;
  NumAlignmnet numAlignmnet = NumAlignmnet::Mid;

  void ShowNumberValue(int value);
  void SetValue(int value);
  void SetPos(int value);
};

/// Asks the host for the ranking.
class UIRank : public Component {
 public:
  Ref<Node> slot;
  void Rank();
};

enum class AnchorType { Point = 0, Area = 1 };

/// Marks a place of the scene; it does nothing.
class Anchor : public Component {
 public:
  AnchorType anchorType = AnchorType::Point;
};

}  // namespace tavik
