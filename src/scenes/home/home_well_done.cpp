// "Well done!" letter by letter, in the celebration's gold, over the middle of the room. It waits unseen
// until it is played.

#include <string_view>

#include "core/ui/layers.h"
#include "decor/celebration/well_done_effect_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// The letters are drawn in canvas units; the home camera shows 1280 of them in 70 world units.
constexpr float kLetterUnitsPerWorldUnit = 1280.0f / 70;
constexpr Vec3 kWordsAt{0, 1.5f, 0};
constexpr Sorting kLetterSorting{Layer::kEffect, 30};

struct Letter {
  std::string_view sprite;
  float advance;  // canvas units to the next letter's middle
};

// "Well done!", the gap after "Well" folded into the advance of its last letter.
constexpr Letter kLetters[] = {
    {"letter_w", 80}, {"letter_e", 50}, {"letter_l", 30}, {"letter_l", 62},   {"letter_d", 56},
    {"letter_o", 54}, {"letter_n", 54}, {"letter_e", 44}, {"letter_bang", 0},
};

float WordsWidth() {
  float width = 0;
  for (const Letter& letter : kLetters) width += letter.advance;
  return width;
}

Node& AddLetter(Node& words, const Letter& letter, float x) {
  Node& node = words.AddChild(std::string(letter.sprite));
  node.SetLocalPosition({x / kLetterUnitsPerWorldUnit, 0, 0});
  node.SetLocalScale(0);  // unseen until it is played
  Node& glyph = node.AddChild("Glyph");
  auto& picture = glyph.Add<SpriteRenderer>(Sprites::Get("celebration/" + std::string(letter.sprite)),
                                            kLetterUnitsPerWorldUnit);
  picture.sorting = kLetterSorting;
  // Each letter brightens on its own.
  picture.material = Material::Make({.shader = Shader::Bright});
  return node;
}

}  // namespace

WellDoneEffectController& BuildWellDone(Camera& camera) {
  Node& words = camera.node().AddChild("WellDoneLetters");
  words.SetLocalPosition(kWordsAt);
  auto& effect = words.Add<WellDoneEffectController>();
  effect.scaleUpCurve = Curve{{0, 0}, {0.65f, 1.2f}, {1, 1}};
  effect.dropCurve = Ease::OutBack;
  effect.birghtCurve = Curve{{0, 0}, {0.45f, 1.7f}, {1, 1}};

  float x = -WordsWidth() / 2;
  for (const Letter& letter : kLetters) {
    effect.characters.push_back(AddLetter(words, letter, x));
    x += letter.advance;
  }
  return effect;
}

}  // namespace tavik
