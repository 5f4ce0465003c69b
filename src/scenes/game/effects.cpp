/*
 * Hands the effect manager the templates and pictures for scores, tools and flashes. ScoreNumber
 * and Flash return a builder that remembers its colour or its sprites and size, so nothing of an
 * effect exists until its template is run on a node. One EffectManager under the given root holds
 * all of it. The world sprites share the effect layer, where their order decides what covers what.
 */
#include "core/ui/layers.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "play/effects/effect_manager.h"
#include "play/effects/flash_effect.h"
#include "play/effects/num_show_score.h"
#include "scenes/game/play_layout.h"
#include "scenes/game/play_screen.h"

namespace tavik {
namespace {

// Five places take numbers up to 99999.
constexpr int kMostDigits = 5;

SpriteRenderer& AddSprite(Node& parent, const std::string& name, const std::string& sprite, int order = 0) {
  auto& renderer =
      parent.AddChild(name).Add<SpriteRenderer>(Sprites::Get(sprite), PlayLayout::kCanvasUnitsPerWorldUnit);
  renderer.sorting = {Layer::kEffect, order};
  return renderer;
}

// The colour is copied into the builder, which outlives this call. It picks the ten digit pictures
// by name, such as play/digit_gold_7.
Template ScoreNumber(const std::string& colour) {
  return [colour](Node& node) {
    auto& number = node.Add<Num_ShowScore>();
    number.lightSprite = AddSprite(node, "Light", "play/score_light");
    number.width = 1.05f;
    for (int digit = 0; digit < 10; ++digit)
      number.sprite[digit] = Sprites::Get("play/digit_" + colour + "_" + std::to_string(digit));
    // Each place starts as a zero, at order 1 and so above the light at order 0.
    for (int index = 0; index < kMostDigits; ++index) {
      number.image.emplace_back(
          &AddSprite(node, "Digit" + std::to_string(index), "play/digit_" + colour + "_0", 1));
    }
  };
}

void Wand(Node& node) {
  AddSprite(node, "Wand", "ui/tool_1");
}

// The image gets no picture here; BuildEffects puts the six tool pictures in toolSprite.
void ToolFlight(Node& node) {
  node.Add<Image>();
}

Template Flash(const std::string& sprite, const std::string& sparkle, float size) {
  return [sprite, sparkle, size](Node& node) {
    auto& flash = node.Add<FlashEffect>();
    flash.endScale = size;
    AddSprite(node, "Light", sprite);
    ParticleSettings burst;
    burst.sprite = Sprites::Get(sparkle);
    burst.playOnEnable = true;
    burst.burstCount = 14;
    burst.lifetime = {0.4f, 0.7f};
    burst.size = {0.3f, 0.6f};
    burst.speed = {3, 6};
    burst.drag = 2;
    burst.spin = {-180, 180};
    burst.colors = {kWhite, Rgb(0xfff3a0)};
    // Order 2 draws the sparkles over the light, which has order 0.
    node.AddChild("Sparkles").Add<ParticleSystem>(burst).sorting = {Layer::kEffect, 2};
  };
}

void Sweep(Node& node) {
  AddSprite(node, "Sweep", "play/sweep");
}

}  // namespace

void BuildEffects(Node& root) {
  auto& effects = root.AddChild("EffectManager").Add<EffectManager>();
  effects.scoreTemplate = ScoreNumber("gold");
  effects.scoreBlueTemplate = ScoreNumber("blue");
  effects.tool2AniTemplate = Wand;
  effects.toolUnLockTemplate = ToolFlight;
  for (int index = 0; index < 6; ++index)
    effects.toolSprite[index] = Sprites::Get("play/tool_flight_" + std::to_string(index));
  effects.jokerLightTemplate = Flash("play/joker_light", "particles/sparkle", 1);
  effects.levelTool1Template = Sweep;
  effects.passGameHandEffect = Flash("play/star_light", "particles/star", 1.2f);
  effects.passGameBossEffect = Flash("play/joker_light", "particles/star", 1.4f);
  effects.goldAddEffect = Flash("play/star_light", "particles/sparkle", 1);
}

}  // namespace tavik
