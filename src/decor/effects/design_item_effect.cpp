/*
 * Squashes a part after a preview and plays one of three effects on apply, each ending in
 * particles. SetTarget comes first: it keeps the renderer, remembers the sprite shown at that
 * moment as the picture a blend starts from, and sets the burst count from the part's size.
 * Without a target PlayOnChange and PlayOnApply do nothing.
 */
#include "decor/effects/design_item_effect.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace tavik {
namespace {

// The size at which a part gets the most particles, and the sizes over which its squash changes.
constexpr float kLargestPartArea = 1500;
constexpr float kSmallestSquashedSize = 5;
constexpr float kSquashSizeRange = 80;

}  // namespace

float ParticleShare(Vec2 halfExtents) {
  return std::clamp(halfExtents.x * halfExtents.y / kLargestPartArea, 0.0f, 1.0f);
}

float SquashShare(Vec2 halfExtents) {
  // Half extents of 25 and 20 give (45 - 5) / 80 = 0.5; sums up to 5 give 0 and sums from 85 give
  // 1. The default curve falls from 0.12 to 0.06, so larger parts are squashed less.
  return std::clamp((halfExtents.x + halfExtents.y - kSmallestSquashedSize) / kSquashSizeRange, 0.0f, 1.0f);
}

Vec2 DesignItemEffect::HalfExtents() const {
  if (!targetRenderer_) return Vec2(0);
  return targetRenderer_->WorldBounds().Size() / 2.0f;
}

void DesignItemEffect::SetTarget(SpriteRenderer* renderer, DesignItemEffectType type) {
  targetRenderer_ = renderer;
  effectType_ = type;
  sourceTexture_ = renderer ? renderer->sprite : nullptr;

  // Clamped again after the curve, which may overshoot, so the count stays between its two limits.
  const float share = std::clamp(particleCountEvaluator(ParticleShare(HalfExtents())), 0.0f, 1.0f);
  // Half extents of 30 and 25 make 750 of 1500, a share of 0.5; with the default curve and limits
  // that is 15 + 20 * 0.5 = 25 particles.
  emitCount_ = static_cast<int>(minEmitCount + (maxEmitCount - minEmitCount) * share);
  if (particleSystem) particleSystem->burstCount = emitCount_;
}

void DesignItemEffect::PlayOnChange() {
  if (!targetRenderer_) return;
  const float squash = changeScaleEvaluator(SquashShare(HalfExtents()));

  Node& part = targetRenderer_->node();
  // A settle still running would write over the squash set next.
  KillTweens(part);
  part.SetLocalScale({1 + squash, 1 - squash, 1});
  TweenScale(part, 1, kSettleDuration).Ease(changeScaleCurve);
}

void DesignItemEffect::PlayOnApply() {
  if (!targetRenderer_) return;
  SpriteRenderer& renderer = *targetRenderer_;
  Node& part = renderer.node();

  switch (effectType_) {
    case DesignItemEffectType::HorizontalBlendWithParticle: {
      // A copy keeps this play's source and progress out of blendMaterial.
      auto blend = blendMaterial->Copy();
      blend->source = sourceTexture_;
      blend->progress = kBlendStart;
      sourceMaterial_ = renderer.material;
      renderer.material = blend;
      TweenField(*blend, blend->progress, 1.0f, kBlendDuration)
          .Ease(Ease::OutQuad)
          .OwnedBy(this)
          .OnComplete([this, blend] {
            // If another material was set during the blend, it is left in place.
            if (targetRenderer_ && targetRenderer_->material == blend)
              targetRenderer_->material = sourceMaterial_;
            PlayParticle();
          });
      break;
    }
    case DesignItemEffectType::BounceScaleWithParticle: {
      KillTweens(part);
      const Vec3 scale = part.LocalScale();
      // The default curve rises to 1 at 0.4 of the time and returns to 0, so the targets here are
      // peaks: the part is highest and narrowest after about 0.13 s and ends where it began.
      TweenMove(part, part.Position() + Vec3(0, kBounceRise, 0), kBounceDuration).Ease(bounceScaleCurve);
      TweenScale(part, {scale.x - kBounceNarrowing, scale.y, scale.z}, kBounceDuration)
          .Ease(bounceScaleCurve)
          .OwnedBy(this)
          .OnComplete([this] { PlayParticle(); });
      break;
    }
    case DesignItemEffectType::OnlyParticle:
      PlayParticle();
      break;
  }
}

void DesignItemEffect::PlayParticle() {
  if (!particleSystem) return;
  particleSystem->shapeRenderer = targetRenderer_;
  Node& emitter = particleSystem->node();
  const Vec3 at = node().Position();
  // The emitter follows this node in x and y but keeps its own z.
  emitter.SetPosition({at.x, at.y, emitter.Position().z});
  particleSystem->Play();
}

}  // namespace tavik
