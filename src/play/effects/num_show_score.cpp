/*
 * Lays a number out over a fixed row of digit renderers and switches off those it does not need.
 * FadeDigits and HideDigits act on the whole row, spare renderers included.
 */
#include "play/effects/num_show_score.h"

#include <string>

#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kGlowTime = 0.2f;

}  // namespace

float Num_ShowScore::DigitX(int index, int digitCount) {
  // Three digits lie at -1, 0 and 1, two at -0.5 and 0.5.
  return static_cast<float>(index) - static_cast<float>(digitCount) / 2 + 0.5f;
}

void Num_ShowScore::ShowScore(int value, bool showLight) {
  const std::string digits = std::to_string(value);
  const int count = static_cast<int>(digits.size());
  for (int index = 0; index < static_cast<int>(image.size()); ++index) {
    SpriteRenderer& digit = *image[index];
    digit.node().SetActive(index < count);
    if (index >= count) continue;
    // The value must not be negative, since a minus sign would give an index outside the ten
    // pictures.
    digit.sprite = sprite[digits[index] - '0'];
    digit.node().SetLocalPosition({DigitX(index, count) * width, 0, 0});
  }
  if (!lightSprite) return;
  KillTweens(*lightSprite);
  lightSprite->color.a = 0;
  // Two yoyo loops take the glow from 0 to 1 and back in 0.4 seconds, so it ends dark.
  if (showLight) TweenFade(*lightSprite, 1, kGlowTime).Loops(2, Loop::Yoyo);
}

void Num_ShowScore::FadeDigits(float delay, float time) {
  for (const Ref<SpriteRenderer>& digit : image) TweenFade(*digit, 0, time).Delay(delay);
}

void Num_ShowScore::HideDigits() {
  for (const Ref<SpriteRenderer>& digit : image) digit->node().SetActive(false);
}

}  // namespace tavik
