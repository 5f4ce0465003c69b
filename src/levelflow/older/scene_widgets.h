#pragma once

// The small components that the card scene's screens hang on their decorations: lights that breathe,
// eyes that blink, clouds that drift, leaves that swing, frames that cycle, an animal that plays now and
// then, a number made of digit sprites, and the fitting of grass, camera and sorting to the screen.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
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

/// Shows its sprites one after another on its sprite renderer, `time` each.
class SpriteAni : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<const Sprite*> sprite;
  float time = 0.2f;
  void OnEnable() override;

 private:
  Routine Cycle();
};

/// Stretches its node with its canvas, as if the scene had been drawn for 720 x 1280.
class SetGrassScale : public Component {
 public:
  void Start() override;
  void ShowScale();

  /// The scale for a canvas of `canvas` units, from the scale drawn for the reference canvas.
  static Vec3 ScaleFor(Vec2 canvas, Vec3 scale);
};

/// Lets its camera show more of the scene's height on a screen taller than 16:9.
class SetSize : public Component {
 public:
  void OnCreate() override;

  /// The camera's half height for a screen of `screen` pixels; wider screens keep `current`.
  static float HalfHeightFor(Vec2 screen, float current);
};

/// Puts every drawing on its node and its active children on one sorting layer and order.
class SetLayer : public Component {
 public:
  std::string layerName = "Default";
  int sortingOrder = 0;

  void Start() override { SetLayerIndex(); }
  void SetLayerIndex();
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
