/*
 * Lowers the letters and shrinks them to nothing, then starts delayed tweens that bring them back
 * to their remembered places. Play prepares the letters and starts the Enter routine, which calls
 * EnterLetter for them; the spread sets both the extra depth and the delays. An empty reference is
 * skipped but still counts when the middle is found.
 */
#include "decor/celebration/well_done_effect_controller.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr Vec3 kUp = {0, 1, 0};
constexpr float kSpreadPerLetter = 0.1f;

}  // namespace

float WellDoneEffectController::Spread(int index, int count) {
  // Integer division picks the middle: of 5 letters, index 0 gives 2 x 0.1 = 0.2; of 4, the middle
  // is index 2.
  return static_cast<float>(std::abs(index - count / 2)) * kSpreadPerLetter;
}

void WellDoneEffectController::Update() {
  if (Input::KeyDown(Key::Space)) Play();
}

void WellDoneEffectController::Play() {
  const int count = static_cast<int>(characters.size());
  restPositions_.resize(characters.size());
  for (int k = 0; k < count; ++k) {
    if (!characters[k]) continue;
    Node& letter = *characters[k];
    KillTweens(letter);
    // A replay while the letters are still rising would otherwise leave them short of their places.
    if (!restPositions_[k]) restPositions_[k] = letter.LocalPosition();
    letter.SetLocalScale(0);
    // Lowering must follow the saving of the rest position. A spread of 0.2 lowers the letter by 3
    // + 0.4 x 0.2 = 3.08.
    letter.SetPosition(letter.Position() - kUp * RiseFor(Spread(k, count)));
  }
  StopAllRoutines();
  StartRoutine(Enter());
}

Routine WellDoneEffectController::Enter() {
  const int count = static_cast<int>(characters.size());
  for (int k = 0; k < count; ++k) {
    if (characters[k] && restPositions_[k]) EnterLetter(*characters[k], Spread(k, count), *restPositions_[k]);
  }
  co_await NextFrame();
}

void WellDoneEffectController::EnterLetter(Node& letter, float spread, Vec3 rest) {
  TweenScale(letter, 1, kScaleUpTime).Ease(scaleUpCurve).Delay(kScaleDelayPerSpread * spread);
  TweenLocalMove(letter, rest, kRiseTime).Ease(dropCurve).Delay(kScaleDelayPerSpread * spread);
  if (letter.ChildCount() == 0) return;
  auto* picture = letter.Child(0).Get<Drawable>();
  if (!picture) return;
  if (!picture->material) picture->material = Material::Make({.shader = Shader::Bright});
  Material& material = *picture->material;
  KillTweens(material);
  // Set dark at once, because the tween waits first: 0.8 x 0.2 = 0.16 at a spread of 0.2.
  material.brightness = 0;
  TweenField(material, material.brightness, 1.0f, kBrightenTime)
      .Ease(birghtCurve)
      .Delay(kBrightenDelayPerSpread * spread);
}

}  // namespace tavik
