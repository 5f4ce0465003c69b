#include "decor/celebration/post_decor_complete_effect.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "decor/items/design_item_view.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kLightUp = 1.075f;
constexpr float kLightUpDelay = 0.35f;
constexpr float kPulse = 2;
constexpr float kItemBright = 1.15f;
constexpr float kBlendTime = 0.6f;
constexpr float kBounceFrom = 0.8f;
constexpr float kBounceTime = 0.25f;
constexpr float kFlashBrightness = 0.135f;
constexpr Color kFlashColour{1, 1, 0.82353f, 1};

Tween TweenBrightness(const std::shared_ptr<Material>& material, float end, float duration) {
  return TweenField(*material, material->brightness, end, duration);
}

}  // namespace

float PostDecorCompleteEffect::NextInterval(float interval) {
  return std::max(interval - kIntervalStep, kShortestInterval);
}

void PostDecorCompleteEffect::Setup(const std::vector<DesignItemView*>& roomItems) {
  items = roomItems;
  cachedVariantIndices.clear();
  for (const DesignItemView* item : items) cachedVariantIndices.push_back(item->primaryData->variantIndex);
}

void PostDecorCompleteEffect::Play(float delayTime, Action CompleteEvent) {
  playing_ = true;
  StartRoutine(Celebrate(delayTime, std::move(CompleteEvent)));
}

void PostDecorCompleteEffect::SetMaterial(const std::shared_ptr<Material>& material) {
  for (DesignItemView* item : items) {
    for (SpriteRenderer* renderer : item->GetSpriteRenderers()) renderer->material = material;
  }
}

Routine PostDecorCompleteEffect::Celebrate(float delayTime, Action CompleteEvent) {
  if (delayTime > 0) co_await Seconds(delayTime);

  // The room lights up under the banner.
  brightMaterial->brightness = 1;
  brightMaterial->brightColor = kWhite;
  SetMaterial(brightMaterial);
  if (textEffect) {
    Node& banner = *textEffect->Parent();
    banner.SetActive(true);
    textEffect->SetActive(true);
    if (bannerGroup) bannerGroup->alpha = 1;
    banner.SetLocalScale(0.25f);
    TweenScale(banner, 1, 0.4f).Ease(Ease::OutBack);
  }
  if (confettiParticleSystem) confettiParticleSystem->Play();
  TweenBrightness(brightMaterial, kLightUp, 0.5f).Delay(kLightUpDelay).OnComplete([] {
    AudioManager::Play_SFX(AudioClipId::DecorComplete);
  });
  co_await Seconds(kBannerTime);

  // A pulse, and the banner fades.
  TweenBrightness(brightMaterial, kPulse, 1);
  TweenBrightness(brightMaterial, 1, 1).Delay(1);
  if (bannerGroup) {
    TweenFade(*bannerGroup, 0, 1).OnComplete([banner = textEffect] {
      if (banner) banner->SetActive(false);
    });
  }
  co_await Seconds(0.5f);

  // Back to the old room.
  float interval = kFirstInterval;
  for (DesignItemView* item : items) {
    if (HasDefaultVariant(*item)) {
      item->SetVariant(-1);
    } else {
      item->SetVisualActive(false);
    }
  }
  co_await Seconds(kStripTime);

  // And rebuilt, item by item.
  TweenBrightness(brightMaterial, 1, 0.5f);
  SetMaterial(brightMaterial);
  for (int i = 0; i < std::ssize(items); ++i) {
    Rebuild(*items[i], i);
    co_await Seconds(interval);
    interval = NextInterval(interval);
  }
  co_await Seconds(0.5f);

  // The final flash.
  SetMaterial(brightMaterial);
  TweenField(*brightMaterial, brightMaterial->brightness, 1 + kFlashBrightness, brightDuration);
  TweenField(*brightMaterial, brightMaterial->brightColor, kFlashColour, brightDuration);
  co_await Seconds(0.15f);
  AudioManager::Play_SFX(AudioClipId::BrightStart);
  if (brightEffect) brightEffect->SetActive(true);
  co_await Seconds(kFlashHold);

  SetMaterial(nullptr);
  if (brightEffect) brightEffect->SetActive(false);
  playing_ = false;
  if (CompleteEvent) CompleteEvent();
}

void PostDecorCompleteEffect::Rebuild(DesignItemView& item, int index) {
  item.SetVisualActive(true);
  const int variant = cachedVariantIndices[index];
  switch (item.effectType) {
    case DesignItemEffectType::HorizontalBlendWithParticle: {
      std::vector<const Sprite*> before;
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) before.push_back(renderer->sprite);
      item.SetVariant(variant);
      const std::vector<SpriteRenderer*> renderers = item.GetSpriteRenderers();
      for (int j = 0; j < std::ssize(renderers); ++j) {
        SpriteRenderer& renderer = *renderers[j];
        auto blend = Material::Make({.shader = Shader::HorizontalBlend, .source = before[j]});
        renderer.material = blend;
        TweenField(*blend, blend->progress, 1, kBlendTime).OwnedBy(this).OnComplete([this, &renderer] {
          renderer.material = brightMaterial;
          AudioManager::Play_SFX(AudioClipId::ItemApply);
        });
        TweenBrightness(blend, kItemBright, kBlendTime);
      }
      break;
    }
    case DesignItemEffectType::BounceScaleWithParticle:
      item.SetVariant(variant);
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) {
        renderer->node().SetLocalScale(kBounceFrom);
        TweenScale(renderer->node(), 1, kBounceTime).Ease(Ease::OutBack);
        AudioManager::Play_SFX(AudioClipId::ItemApply);
        auto own = brightMaterial->Copy();
        renderer->material = own;
        TweenBrightness(own, kItemBright, 0.5f);
      }
      break;
    default:
      item.SetVariant(variant);
      for (SpriteRenderer* renderer : item.GetSpriteRenderers()) {
        auto own = brightMaterial->Copy();
        renderer->material = own;
        TweenBrightness(own, kItemBright, 0.5f);
      }
      break;
  }
}

}  // namespace tavik
