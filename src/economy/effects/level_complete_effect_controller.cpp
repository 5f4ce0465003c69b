/*
 * Replays a two-row letter banner. Play first shrinks every letter to nothing and lifts it, then a
 * routine drops the first row and, after a pause, the second. Dropping subtracts the same height
 * that Play added, so DropRow relies on the letters having been lifted.
 */
#include "economy/effects/level_complete_effect_controller.h"

#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kScaleUpTime = 0.25f;
constexpr float kDropTime = 0.65f;
constexpr float kBrightenTime = 0.8f;
constexpr Vec3 kUp = {0, 1, 0};

}  // namespace

void LevelCompleteEffectController::Update() {
  if (Input::KeyDown(Key::Space)) Play();
}

void LevelCompleteEffectController::Play() {
  for (const auto* row : {&levelCharacters, &completeCharacters}) {
    for (const Ref<Node>& letter : *row) {
      if (!letter) continue;
      // A tween still running would overwrite the scale and position set next.
      KillTweens(*letter);
      letter->SetLocalScale(0);
      letter->SetPosition(letter->Position() + kUp * kDrop);
    }
  }
  // Ends an earlier banner that may still be waiting to drop its second row.
  StopAllRoutines();
  StartRoutine(Banner());
}

Routine LevelCompleteEffectController::Banner() {
  DropRow(levelCharacters);
  co_await Seconds(kRowDelay);
  DropRow(completeCharacters);
}

void LevelCompleteEffectController::DropRow(const std::vector<Ref<Node>>& row) {
  for (int i = 0; i < std::ssize(row); ++i) {
    if (!row[i]) continue;
    Node& letter = *row[i];
    // The fifth letter starts after 0.3 seconds, just as the second row begins. An empty slot
    // still takes up its delay.
    const float delay = static_cast<float>(i) * kLetterDelay;
    TweenScale(letter, 1, kScaleUpTime).Ease(scaleUpCurve).Delay(delay);
    TweenMove(letter, letter.Position() - kUp * kDrop, kDropTime).Ease(dropCurve).Delay(delay);
    if (letter.ChildCount() == 0) continue;
    auto* picture = letter.Child(0).Get<Drawable>();
    if (!picture) continue;
    // Brightness lives on the material, so a picture without one needs it before the tween.
    if (!picture->material) picture->material = Material::Make({.shader = Shader::Bright});
    Material& material = *picture->material;
    material.brightness = 0;
    TweenField(material, material.brightness, 1.0f, kBrightenTime).Ease(birghtCurve).Delay(delay);
  }
}

}  // namespace tavik
