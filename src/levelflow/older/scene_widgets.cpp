#include "levelflow/older/scene_widgets.h"

#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

Drawable* DrawableOf(Node& node) {
  return node.Get<Image>();
}

}  // namespace

void SunAni::OnEnable() {
  node().SetLocalScale(Random::Range(0.5f, 1.0f));
  if (Drawable* image = DrawableOf(node())) {
    tween = TweenFade(*image, 0, Random::Range(1.0f, 2.0f)).Loops(kForever, Loop::Yoyo);
  }
}

void SpotAni::OnEnable() {
  if (Drawable* image = DrawableOf(node())) {
    tween = TweenFade(*image, 0, Random::Range(0.5f, 1.5f))
                .Delay(Random::Range(0.0f, 1.0f))
                .Loops(kForever, Loop::Yoyo);
  }
}

void EyeAni::OnEnable() {
  if (!image) image = node().Get<Image>();
  if (!image) return;
  image->color = kWhite;
  StartRoutine(Blink());
}

Routine EyeAni::Blink() {
  while (true) {
    co_await Seconds(Random::Range(0.0f, 1.0f));
    tween = TweenFade(*image, image->color.a > 0.5f ? 0.0f : 1.0f, aniTime).Ease(Ease::Linear);
    co_await Seconds(interval);
  }
}

void CloudAni::Start() {
  const float by = static_cast<float>(Random::Range(-10, 10));
  TweenLocalMoveY(node(), node().LocalPosition().y + by, Random::Range(1.0f, 2.0f))
      .Loops(kForever, Loop::Yoyo);
}

void LeafAni::OnEnable() {
  KillTweens(node());
  TweenRotate(node(), node().LocalAngles() + rotate, 1).Loops(kForever, Loop::Yoyo);
}

void ButtonAni::Start() {
  TweenScale(node(), targetScale, time).Ease(ease).Loops(kForever, Loop::Yoyo);
}

void ImageAni::OnEnable() {
  if (!image) image = node().Get<Image>();
  if (image && !sprite.empty()) StartRoutine(Cycle());
}

Routine ImageAni::Cycle() {
  while (true) {
    for (const Sprite* each : sprite) {
      image->sprite = each;
      co_await Seconds(time);
    }
  }
}

void MapAnimalAni::OnEnable() {
  if (skeletonGraphic) StartRoutine(Ani());
}

Routine MapAnimalAni::Ani() {
  while (true) {
    skeletonGraphic->SetAnimation(0, aniName, false);
    co_await Seconds(Random::Range(2.0f, 3.0f));
  }
}

void ShowNumber::ShowNumberValue(int value) {
  SetValue(value);
  SetPos(value);
}

void ShowNumber::SetValue(int value) {
  const std::string digits = std::to_string(value);
  for (std::size_t i = 0; i < numImage.size(); ++i) {
    Image& image = *numImage[i];
    image.node().SetActive(i < digits.size());
    if (i >= digits.size()) continue;
    const int digit = digits[i] - '0';
    if (digit >= 0 && digit < static_cast<int>(numSprite.size())) image.sprite = numSprite[digit];
    image.SetNativeSize();
  }
}

void ShowNumber::SetPos(int value) {
  const int count =
      std::min(static_cast<int>(std::to_string(value).size()), static_cast<int>(numImage.size()));
  if (count == 0) return;
  float row = interval * static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) row += numImage[i]->node().Size().x;

  const float first = numImage[0]->node().Size().x;
  float x = -row / 2 + first / 2;
  if (numAlignmnet == NumAlignmnet::Left) x = first / 2;
  if (numAlignmnet == NumAlignmnet::Right) x = -row + first / 2;
  for (int i = 0; i < count; ++i) {
    if (i > 0) x += interval + (numImage[i - 1]->node().Size().x + numImage[i]->node().Size().x) / 2;
    numImage[i]->node().SetLocalPosition({x, 0, 0});
  }
}

void UIRank::Rank() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  SystemPorting::OpenRank();
}

}  // namespace tavik
