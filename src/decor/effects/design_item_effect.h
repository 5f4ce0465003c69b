#pragma once

#include <memory>

#include "decor/effects/design_item_effect_type.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

namespace tavik {

/// The effects on one picture part of the selected item: a squash after a preview, and the apply effect.
class DesignItemEffect : public Component {
 public:
  static constexpr float kSettleDuration = 0.25f;
  static constexpr float kBlendDuration = 0.5f;
  static constexpr float kBlendStart = -0.05f;
  static constexpr float kBounceDuration = 0.325f;
  static constexpr float kBounceRise = 2;
  static constexpr float kBounceNarrowing = 0.25f;

  Ref<ParticleSystem> particleSystem;
  int minEmitCount = 15;
  int maxEmitCount = 35;
  Easing particleCountEvaluator = Curve::Identity();
  std::shared_ptr<Material> blendMaterial = Material::Make({.shader = Shader::HorizontalBlend});
  Easing bounceScaleCurve = Curve{{0, 0, 0}, {0.4f, 1, 0}, {1, 0, 0}};
  Easing changeScaleCurve = Ease::OutBack;
  Easing changeScaleEvaluator = Curve{{0, 0.12f, 0}, {1, 0.06f, 0}};

  void SetTarget(SpriteRenderer* renderer, DesignItemEffectType type);
  void PlayOnSelect() {}
  void PlayOnDeselect() {}
  void PlayOnChange();
  void PlayOnApply();
  void PlayParticle();

  /// How many particles the burst has for the part now targeted.
  int EmitCount() const { return emitCount_; }

 private:
  Vec2 HalfExtents() const;

  Ref<SpriteRenderer> targetRenderer_;
  const Sprite* sourceTexture_ = nullptr;
  DesignItemEffectType effectType_ = DesignItemEffectType::OnlyParticle;
  std::shared_ptr<Material> sourceMaterial_;
  int emitCount_ = 0;
};

/// Squash factor after a preview, for a part whose half extents are given.
float SquashShare(Vec2 halfExtents);

/// The share of the particle range that a part of these half extents takes, before the count curve.
float ParticleShare(Vec2 halfExtents);

}  // namespace tavik
