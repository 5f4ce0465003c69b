/*
 * Runs a long coroutine that changes the look of a whole room in timed steps. `Setup` comes first:
 * it records each item's variant and makes one sparkle slot per sprite, in item order. `Play` then
 * starts `Celebrate`, which strips the items and hands them one by one to `Rebuild`, with a
 * running sprite index that picks the matching sparkles. The light-up, pulse and flash work
 * through one shared material, while the rebuild gives sprites materials of their own for a time.
 */
#include "decor/celebration/post_decor_complete_effect.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/items/design_item_view.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace tavik {
namespace {

constexpr float kLightUp = 1.075f;
constexpr float kLightUpTime = 0.5f;
constexpr float kLightUpDelay = 0.35f;
constexpr float kPulse = 2;
constexpr float kPulseTime = 1;
constexpr float kBannerFadeTime = 1;
constexpr float kItemBright = 1.15f;
constexpr float kItemBrightTime = 0.5f;
constexpr float kBlendTime = 0.6f;
constexpr float kBounceFrom = 0.8f;
constexpr float kBounceTime = 0.25f;
constexpr float kFlashBrightness = 0.135f;
constexpr Color kFlashColourShift{0, 0, -0.17647f, 0};
constexpr float kFlashEaseOff = 1;
// A sprite this large (half width times half height) or larger gets the most sparkles.
constexpr float kLargestSprite = 1500;

Tween TweenBrightness(const std::shared_ptr<Material>& material, float end, float duration) {
  return TweenField(*material, material->brightness, end, duration);
}

}  // namespace

float PostDecorCompleteEffect::NextInterval(float interval) {
  return std::max(interval - kIntervalStep, kShortestInterval);
}

int PostDecorCompleteEffect::EmitCountFor(Vec2 extents) const {
  const float size = std::clamp(extents.x * extents.y / kLargestSprite, 0.0f, 1.0f);
  const float share = std::clamp(particleCountEvaluator(size), 0.0f, 1.0f);
  // Half extents of 30 by 25 give 750 / 1500 = 0.5; with the linear curve and the default range
  // that is 8 + int(22 * 0.5) = 19. The share is clamped because a curve may overshoot.
  return minEmitCount + static_cast<int>((maxEmitCount - minEmitCount) * share);
}

void PostDecorCompleteEffect::Setup(const std::vector<DesignItemView*>& roomItems) {
  items = roomItems;
  for (const Ref<ParticleSystem>& old : cachedParticleSystems) {
    if (old) old->node().Destroy();
  }
  cachedParticleSystems.clear();
  cachedVariantIndices.clear();

  for (const DesignItemView* item : items) {
    // Remembered because stripping the room overwrites the variant, and `Rebuild` needs it to
    // restore the item.
    cachedVariantIndices.push_back(item->primaryData ? item->primaryData->variantIndex : -1);
    for (SpriteRenderer* renderer : item->GetSpriteRenderers()) {
      if (!particleEffectSample || !particleEffectSample->node().Parent()) {
        // An empty slot keeps the list in step with the sprites; `PlayBurst` passes over it.
        cachedParticleSystems.emplace_back();
        continue;
      }
      const ParticleSystem& sample = *particleEffectSample;
      Node& holder =
          sample.node().Parent()->AddChild("Sparkles" + std::to_string(cachedParticleSystems.size()));
      // Only the settings part of the sample is passed on, so its sorting is set separately below.
      auto& clone = holder.Add<ParticleSystem>(static_cast<const ParticleSettings&>(sample));
      clone.sorting = sample.sorting;
      clone.shapeRenderer = renderer;
      clone.burstCount = EmitCountFor(renderer->WorldBounds().Size() / 2.0f);
      holder.SetActive(true);
      cachedParticleSystems.push_back(clone);
    }
  }
}

void PostDecorCompleteEffect::Play(float delayTime, Action CompleteEvent) {
  playing_ = true;
  StartRoutine(Celebrate(delayTime, std::move(CompleteEvent)));
}

void PostDecorCompleteEffect::SetMaterial(const std::shared_ptr<Material>& material, bool createCopy) {
  for (DesignItemView* item : items) {
    // Sprites of one item share a copy, so a change to it shows on the whole item; a null material
    // is passed on as null.
    const std::shared_ptr<Material> shared = createCopy && material ? material->Copy() : material;
    for (SpriteRenderer* renderer : item->GetSpriteRenderers()) renderer->material = shared;
  }
}

void PostDecorCompleteEffect::ShowBanner(float cameraSize) {
  if (!textEffect || !textEffect->node().Parent()) return;
  Node& root = *textEffect->node().Parent();
  // Drawn for a camera of 27 units; a taller view makes it larger, so that it keeps its share of the screen.
  if (!bannerScale_) bannerScale_ = root.LocalScale();
  // Scaled from the remembered first scale, so repeated shows do not compound: a half height of 54
  // gives twice that scale.
  root.SetLocalScale(*bannerScale_ * (cameraSize / kBannerCameraSize));
  // An earlier celebration faded this colour to zero alpha, which would leave the banner
  // invisible.
  bannerMaterial->color = kWhite;
  textEffect->node().SetActive(true);
  root.SetActive(true);  // the confetti starts with it
}

Routine PostDecorCompleteEffect::Celebrate(float delayTime, Action CompleteEvent) {
  if (delayTime > 0) co_await Seconds(delayTime);

  // The room lights up under the banner, and the confetti flies up from below.
  brightMaterial->brightness = 1;
  brightMaterial->brightColor = kWhite;
  SetMaterial(brightMaterial);
  const Camera* camera = Camera::Main();
  const float cameraSize = camera ? camera->halfHeight : kBannerCameraSize;
  ShowBanner(cameraSize);
  if (confettiParticleSystem) {
    Node& confetti = confettiParticleSystem->node();
    const Vec3 at = confetti.LocalPosition();
    confetti.SetLocalPosition({at.x, -cameraSize, at.y});
  }
  // Ends 0.35 + 0.5 = 0.85 s after the banner appears, and the sound plays then.
  TweenBrightness(brightMaterial, kLightUp, kLightUpTime).Delay(kLightUpDelay).OnComplete([] {
    AudioManager::Play_SFX(AudioClipId::DecorComplete);
  });
  co_await Seconds(kBannerTime);

  // A pulse, and the banner fades.
  TweenBrightness(brightMaterial, kPulse, kPulseTime);
  // Waits out the one-second rise to 2, so the two tweens do not write the brightness at the same
  // time.
  TweenBrightness(brightMaterial, 1, kPulseTime).Delay(kPulseTime);
  TweenField(*bannerMaterial, bannerMaterial->color, Color{1, 1, 1, 0}, kBannerFadeTime)
      .OwnedBy(this)
      .OnComplete([banner = textEffect] {
        if (banner) banner->node().SetActive(false);
      });
  co_await Seconds(0.5f);

  // Back to the old room.
  for (DesignItemView* item : items) {
    if (HasDefaultVariant(*item)) {
      item->SetVariant(-1);
    } else {
      item->SetVisualActive(false);
    }
  }
  // Outlasts the pulse, which has 1.5 s left to run, so the rebuild starts from a steady
  // brightness of 1.
  co_await Seconds(kStripTime);

  // And rebuilt, item by item.
  TweenBrightness(brightMaterial, 1, 0.5f);
  SetMaterial(brightMaterial);
  float interval = kFirstInterval;
  int pidx = 0;
  for (int i = 0; i < std::ssize(items); ++i) {
    Rebuild(*items[i], i, pidx);
    co_await Seconds(interval);
    interval = NextInterval(interval);
  }
  // With the last interval of at least 0.25 s this makes 0.75 s, longer than a 0.6 s blend. A
  // blend still running would put its sprite's own material back over the shared one set next, and
  // that sprite would miss the flash.
  co_await Seconds(0.5f);

  // The final flash: a little brighter and warmer.
  SetMaterial(brightMaterial);
  // The tweens drive offsets from 0 that are added to a base of 1 and white: at full strength the
  // brightness is 1.135 and blue 1 - 0.17647 = 0.82353.
  extraBrightness_ = 0;
  TweenField(*this, extraBrightness_, kFlashBrightness, brightDuration)
      .OwnedBy(this)
      .Ease(brightCurve)
      .OnUpdate([this] { brightMaterial->brightness = 1 + extraBrightness_; });
  extraBrightColor_ = Color(0);
  TweenField(*this, extraBrightColor_, kFlashColourShift, brightDuration)
      .OwnedBy(this)
      .Ease(brightCurve)
      .OnUpdate([this] { brightMaterial->brightColor = extraBrightColor_ + kWhite; });
  co_await Seconds(0.15f);
  AudioManager::Play_SFX(AudioClipId::BrightStart);
  CanvasGroup* glow = brightEffect ? brightEffect->Get<CanvasGroup>() : nullptr;
  if (glow) glow->alpha = 1;
  if (brightEffect) brightEffect->SetActive(true);
  // The hold includes the ease-off, so 4.5 - 1 = 3.5 s are spent here.
  co_await Seconds(kFlashHold - kFlashEaseOff);

  // The room eases back to its own colours, so that the ordinary material takes over without a jump.
  TweenBrightness(brightMaterial, 1, kFlashEaseOff).OwnedBy(this);
  TweenField(*brightMaterial, brightMaterial->brightColor, kWhite, kFlashEaseOff).OwnedBy(this);
  if (glow) TweenFade(*glow, 0, kFlashEaseOff).OwnedBy(this);
  co_await Seconds(kFlashEaseOff);

  SetMaterial(nullptr);
  if (brightEffect) brightEffect->SetActive(false);
  // Cleared before the callback, so that a callback which calls `Play` again does not have its
  // flag reset.
  playing_ = false;
  if (CompleteEvent) CompleteEvent();
}

void PostDecorCompleteEffect::PlayBurst(int pidx) {
  if (pidx < std::ssize(cachedParticleSystems) && cachedParticleSystems[pidx])
    cachedParticleSystems[pidx]->Play();
}

void PostDecorCompleteEffect::Rebuild(DesignItemView& item, int index, int& pidx) {
  item.SetVisualActive(true);
  const int variant = cachedVariantIndices[index];
  switch (item.effectType) {
    case DesignItemEffectType::HorizontalBlendWithParticle: {
      std::vector<const Sprite*> before;
      // Taken before `SetVariant`, since the blend starts from the old sprites.
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) before.push_back(renderer->sprite);
      item.SetVariant(variant);
      const std::vector<SpriteRenderer*> renderers = item.GetSpriteRenderers();
      for (int j = 0; j < std::ssize(renderers); ++j) {
        SpriteRenderer& renderer = *renderers[j];
        const std::shared_ptr<Material> own = renderer.material;
        // The restored variant may have more sprites than the old look; those without a
        // counterpart blend from a null source.
        auto blend = Material::Make(
            {.shader = Shader::HorizontalBlend, .source = j < std::ssize(before) ? before[j] : nullptr});
        renderer.material = blend;
        // On completion the sprite gets back the material it had before the blend. `burst` copies
        // the index, because `pidx` has moved on by then.
        TweenField(*blend, blend->progress, 1, kBlendTime)
            .OwnedBy(this)
            .OnComplete([this, &renderer, own, burst = pidx] {
              renderer.material = own;
              PlayBurst(burst);
              AudioManager::Play_SFX(AudioClipId::ItemApply);
            });
        TweenBrightness(blend, kItemBright, kBlendTime).OwnedBy(this).Ease(itemBrightCurve);
        ++pidx;
      }
      break;
    }
    case DesignItemEffectType::BounceScaleWithParticle:
      item.SetVariant(variant);
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) {
        renderer->node().SetLocalScale(kBounceFrom);
        TweenScale(renderer->node(), 1, kBounceTime).Ease(Ease::OutBack);
        // Sparkles and sound start together with the bounce, where a blend holds them back until
        // it ends.
        PlayBurst(pidx);
        AudioManager::Play_SFX(AudioClipId::ItemApply);
        // A copy for each sprite, so that brightening it leaves the rest of the room alone.
        auto own = brightMaterial->Copy();
        renderer->material = own;
        TweenBrightness(own, kItemBright, kItemBrightTime).OwnedBy(this).Ease(itemBrightCurve);
        ++pidx;
      }
      break;
    default:  // only the glow; its sparkles stay unplayed, and the next items keep their own
      item.SetVariant(variant);
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) {
        auto own = brightMaterial->Copy();
        renderer->material = own;
        TweenBrightness(own, kItemBright, kItemBrightTime).OwnedBy(this).Ease(itemBrightCurve);
        ++pidx;
      }
      break;
  }
}

}  // namespace tavik
