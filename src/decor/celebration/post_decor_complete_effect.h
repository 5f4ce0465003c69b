#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"

namespace tavik {

class DesignItemView;
class TextEffectDecorComplete;

/// The celebration of a finished room: the room lights up under a banner and confetti, is stripped back to
/// its old look and rebuilt item by item with each item's own effect and sparkles, and ends in a warm flash.
class PostDecorCompleteEffect : public Component {
 public:
  static constexpr float kBannerTime = 5.5f;
  static constexpr float kStripTime = 3;
  static constexpr float kFirstInterval = 0.5f;
  static constexpr float kShortestInterval = 0.25f;
  static constexpr float kIntervalStep = 0.1f;
  static constexpr float kFlashHold = 4.5f;
  /// The camera's half height that the banner is drawn for.
  static constexpr float kBannerCameraSize = 27;

  Ref<TextEffectDecorComplete> textEffect;  // its parent is the banner root, shown and scaled
  /// The banner's own material, which fades it away.
  std::shared_ptr<Material> bannerMaterial = Material::Make({});
  Ref<ParticleSystem> confettiParticleSystem;
  Ref<Node> brightEffect;
  std::shared_ptr<Material> brightMaterial = Material::Make({.shader = Shader::Bright});

  /// Cloned once for every sprite of the room, and born on it.
  Ref<ParticleSystem> particleEffectSample;
  int minEmitCount = 8;
  int maxEmitCount = 30;
  /// From a sprite's size (its half width times its half height, over 1500) to its share of the range.
  Easing particleCountEvaluator = Ease::Linear;
  Easing itemBrightCurve = Ease::Linear;
  Easing brightCurve = Ease::Linear;
  float brightDuration = 0.5f;

  std::vector<DesignItemView*> items;
  std::vector<int> cachedVariantIndices;
  std::vector<Ref<ParticleSystem>> cachedParticleSystems;

  /// Takes the room's items as they stand, and a burst of sparkles for each of their sprites.
  void Setup(const std::vector<DesignItemView*>& roomItems);
  /// Starts the celebration; `CompleteEvent` runs once, at its very end.
  void Play(float delayTime, Action CompleteEvent);

  /// Gives every sprite of the room one material: this one, or with `createCopy` a copy for each item.
  void SetMaterial(const std::shared_ptr<Material>& material, bool createCopy = false);

  bool IsPlaying() const { return playing_; }

  /// The pauses after each rebuilt item: 0.5, 0.4, 0.3 s, then 0.25 s.
  static float NextInterval(float interval);
  /// How many sparkles a sprite of these half extents bursts into.
  int EmitCountFor(Vec2 extents) const;

 private:
  Routine Celebrate(float delayTime, Action CompleteEvent);
  void ShowBanner(float cameraSize);
  /// Rebuilds one item; `pidx` runs on over the sparkles of its sprites.
  void Rebuild(DesignItemView& item, int index, int& pidx);
  void PlayBurst(int pidx);

  bool playing_ = false;
  std::optional<Vec3> bannerScale_;
  float extraBrightness_ = 0;
  Color extraBrightColor_{0};
};

}  // namespace tavik
