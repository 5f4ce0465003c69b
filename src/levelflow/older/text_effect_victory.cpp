/*
 * Makes the letters of a word grow from nothing and rise one after another, fanned out around the
 * vertical. OnCreate records each letter's resting place, Play works out the targets and starts
 * the tweens, and Rest puts the letters back. Targets are measured from where the letters stand,
 * so without Rest in between, a second Play lifts them higher still.
 */
#include "levelflow/older/text_effect_victory.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "levelflow/older/sorting_layers.h"

namespace tavik {
namespace {

constexpr float kUpright = 90;
constexpr float kLeanPerPlace = 5;

}  // namespace

// Three letters get 85, 90 and 95 degrees; four get 82.5, 87.5, 92.5 and 97.5, so the fan stays
// centred on upright.
float TextEffectVictory::LiftAngle(int index, int count) {
  return kUpright + kLeanPerPlace * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

void TextEffectVictory::OnCreate() {
  CharacterProps.clear();
  for (const Ref<Node>& letter : characters) {
    CharacterProperty props;
    props.transform = letter;
    if (letter) props.restPosition = letter->LocalPosition();
    if (letter && letter->ChildCount() > 0) props.spriteRenderer = letter->Child(0).Get<SpriteRenderer>();
    // An empty letter keeps its entry, so it still counts in the fan and in the delays.
    CharacterProps.push_back(props);
  }
}

void TextEffectVictory::Update() {
  if (Input::KeyDown(Key::Space)) Play();
}

void TextEffectVictory::Play() {
  liftMagnitudeWorldSpace = node().LocalScale().x * liftMagnitude;
  const int count = static_cast<int>(CharacterProps.size());
  for (int i = 0; i < count; ++i) {
    CharacterProperty& props = CharacterProps[i];
    if (!props.transform) continue;
    Node& letter = *props.transform;
    KillTweens(letter);
    letter.SetLocalScale(0);
    const float theta = glm::radians(LiftAngle(i, count));
    props.liftTargetPosition =
        letter.Position() + Vec3(std::cos(theta), std::sin(theta), 0) * liftMagnitudeWorldSpace;
  }
  StartRoutine(Lift());
}

void TextEffectVictory::Rest() {
  for (const CharacterProperty& props : CharacterProps) {
    if (!props.transform) continue;
    // A tween left running would carry the letter off again after the reset.
    KillTweens(*props.transform);
    props.transform->SetLocalPosition(props.restPosition);
  }
}

Routine TextEffectVictory::Lift() {
  for (std::size_t i = 0; i < CharacterProps.size(); ++i) {
    const CharacterProperty& props = CharacterProps[i];
    if (!props.transform) continue;
    const float delay = animInterval * static_cast<float>(i);
    TweenScale(*props.transform, 1, scaleDuration).Delay(delay).Ease(scaleUpCurve);
    TweenMove(*props.transform, props.liftTargetPosition, liftDuration).Delay(delay).Ease(liftCurve);
  }
  // Waits one frame only; the tweens run on after the routine ends.
  co_await NextFrame();
}

void TextEffectVictory::SetSortingLayer(const std::string& sortingLayerName, int order) {
  const int layer = SortingLayers::Named(sortingLayerName);
  for (const CharacterProperty& props : CharacterProps) {
    if (props.spriteRenderer) props.spriteRenderer->sorting = {layer, order};
  }
}

void TextEffectVictory::OnDestroy() {
  for (const CharacterProperty& props : CharacterProps) {
    if (props.transform) KillTweens(*props.transform);
    if (props.spriteRenderer) KillTweens(*props.spriteRenderer);
  }
}

}  // namespace tavik
