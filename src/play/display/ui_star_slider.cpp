/*
 * Turns the score into a bar fill and lights the stars as the moving fill passes their thresholds.
 * ShowSlider stores the star count in GameManager at once, from the score itself, while the stars
 * on screen wait for the tween, whose steps run through OnFillStep to ShowStar. The count can
 * therefore be ahead of the picture for up to 0.6 seconds.
 */
#include "play/display/ui_star_slider.h"

#include <algorithm>
#include <cmath>

#include "core/audio/solitaire_audio_manager.h"
#include "play/display/display_tweens.h"
#include "play/game_manager.h"

namespace tavik {
namespace {

// With a target of 300 the full bar is about 1000 points, so the stars light near 100, 500 and
// 850.
constexpr float kFullBarShareOfTarget = 10.0f / 3.0f;
constexpr float kSecondsPerFill = 10;
constexpr float kLongestFill = 0.6f;
constexpr float kLightShownAbove = 0.01f;
constexpr float kLightShownBelow = 0.95f;
constexpr std::array kLitStarScale = {0.6f, 1.0f, 0.6f};
constexpr float kGlowShrinkTime = 0.5f;

}  // namespace

float UI_StarSlider::Ratio(float score, int targetScore) {
  if (targetScore <= 0) return 1;
  return score / (static_cast<float>(targetScore) * kFullBarShareOfTarget);
}

int UI_StarSlider::StarCount(float ratio) {
  int count = 0;
  for (const float threshold : kStarThresholds) {
    if (ratio >= threshold) ++count;
  }
  return count;
}

void UI_StarSlider::Initialize() {
  // A fill still running would move the bar and light stars again after the reset.
  fillTween.Kill();
  for (int index = 0; index < 3; ++index) {
    KillTweens(*star[index]);
    star[index]->SetActive(false);
    light[index]->SetLocalScale(0);
  }
  slider->fillAmount = 0;
  sliderLight->SetActive(false);
}

void UI_StarSlider::ShowSlider(float currentSocre) {
  const float ratio = Ratio(currentSocre, GameManager::instance->targetScore);
  GameManager::instance->currentStarCount = StarCount(ratio);

  const float target = std::clamp(ratio, 0.0f, 1.0f);
  const float from = slider->fillAmount;
  // A change of 0.03 takes 0.3 seconds; from 0.06 upwards the cap of 0.6 seconds applies.
  const float duration = std::min(kSecondsPerFill * std::abs(from - ratio), kLongestFill);
  fillTween.Kill();
  Image& bar = *slider;
  fillTween = TweenValue(
                  bar, [&bar] { return bar.fillAmount; }, [&bar](float fill) { bar.fillAmount = fill; },
                  target, duration)
                  .Ease(Ease::Linear)
                  .OnUpdate([this] { OnFillStep(); })
                  .OwnedBy(this);
}

void UI_StarSlider::OnFillStep() {
  const float fill = slider->fillAmount;
  sliderLight->SetActive(fill > kLightShownAbove && fill < kLightShownBelow);
  const float startX = startPos->LocalPosition().x;
  const float endX = endPos->LocalPosition().x;
  sliderLight->SetLocalPosition({startX + (endX - startX) * fill, 0, 0});
  ShowStar(fill);
}

void UI_StarSlider::ShowStar(float fillAmount) {
  const int lit = StarCount(fillAmount);
  for (int index = 0; index < 3; ++index) {
    // A falling fill puts stars out again. A star already shown is left alone, or each step of the
    // fill would restart its pop and sound.
    if (index >= lit) {
      KillTweens(*star[index]);
      star[index]->SetActive(false);
    } else if (!star[index]->IsActive()) {
      LightStar(index);
    }
  }
}

void UI_StarSlider::LightStar(int index) {
  Node& shown = *star[index];
  Node& glow = *light[index];
  glow.SetLocalScale(1);
  KillTweens(shown);
  shown.SetActive(true);
  // The glow stands at full size during the pop and shrinks only once the pop has ended.
  DisplayTweens::Pop(shown, kLitStarScale[index]).OnComplete([&glow] {
    TweenScale(glow, 0, kGlowShrinkTime);
  });
  TavikSolitaire::AudioManager::Play(SoundName::PlayStar);
}

}  // namespace tavik
