// The room-complete celebration: the order and timing of its steps, the sparkles of each sprite, and the
// two bending texts.

#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/celebration/text_mesh_animation_controller.h"
#include "decor/celebration/text_mesh_grid.h"
#include "decor/decor_fixture.h"
#include "decor/items/design_item_view.h"
#include "engine/render/sprite_renderer.h"

namespace tavik {
namespace {

TEST(TextMeshGrid, NumbersItsVerticesRowByRowAndItsCellsColumnByColumn) {
  const Mesh grid = TextMeshGrid::Build(2, 1, TextMeshGrid::Origin::Centre);
  ASSERT_EQ(grid.vertices.size(), 6u);
  EXPECT_EQ(grid.vertices[0].position, Vec3(-1, -0.5f, 0));
  EXPECT_EQ(grid.vertices[4].position, Vec3(0, 0.5f, 0));  // col 1, row 1
  EXPECT_EQ(grid.vertices[5].uv, Vec2(1, 1));
  EXPECT_EQ(grid.indices, (std::vector<std::uint32_t>{0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2}));

  const Mesh left = TextMeshGrid::Build(2, 1, TextMeshGrid::Origin::Left);
  EXPECT_EQ(left.vertices[0].position, Vec3(0, -0.5f, 0));
}

class BendingText : public EngineTest {};

TEST_F(BendingText, TheBannerOpensFromTheMiddleAndItsCentreLineNeverSwaysSideways) {
  auto& banner = NewNode("Banner").Add<TextEffectDecorComplete>();
  banner.width = 10;
  banner.height = 2;
  banner.bounceX = 3;
  banner.bounceY = 1;
  banner.bounceCurve = [](float) { return 1.0f; };
  Wait(0.1);

  banner.blowProgress = 0;
  banner.bounceProgress = 0;
  banner.CalculateAnimation();
  const auto& vertices = banner.Vertices();
  // Row 2 (y = 1 at rest), at a = |x| / 5. With straight curves, y = time x (1 + a) - 2 (1 - time).
  struct Case {
    int col;
    float x;
    float y;
  };
  for (const Case& c :
       {Case{5, 0, 1},                                        // a = 0: open, and no sway
        Case{6, 1 + 3 * 0.2f, 0.6923f * 1.2f - 2 * 0.3077f},  // a = 0.2: time = 1 - 0.2 / 0.65
        Case{9, 4 + 3 * 0.8f, -2},                            // a = 0.8: past 0.65, closed and dropped
        Case{1, -4 - 3 * 0.8f, -2}}) {                        // the left half sways to the left
    const Vec3 at = vertices[c.col + 2 * 11];
    EXPECT_NEAR(at.x, c.x, 1e-3) << c.col;
    EXPECT_NEAR(at.y, c.y, 1e-3) << c.col;
  }

  banner.blowProgress = 1;
  banner.bounceCurve = [](float) { return 0.0f; };
  banner.CalculateAnimation();
  EXPECT_NEAR(vertices[10 + 2 * 11].x, 5, 1e-4);  // open and at rest to the ends
  EXPECT_NEAR(vertices[10 + 2 * 11].y, 1, 1e-4);
}

TEST_F(BendingText, TheSlideSwellsTheColumnItPassesAndSqueezesThoseAhead) {
  auto& slide = NewNode("Slide").Add<TextMeshAnimationController>();
  slide.width = 10;
  slide.height = 2;
  slide.scaleCurve = [](float s) { return 2 * s; };
  Wait(0.1);

  slide.Animate(0.5f);
  const auto& vertices = slide.Vertices();
  const Vec3 passing = vertices[5 + 2 * 11];   // a = 0.5, the top row
  EXPECT_NEAR(passing.y, 1 * 2 * 0.5f, 1e-4);  // scaleCurve(0.5)
  EXPECT_NEAR(passing.x, 7.5f, 1e-4);          // not yet moved: squeezed towards the right

  slide.Animate(0);
  EXPECT_NEAR(vertices[0].x, 5, 1e-4);  // all columns wait squeezed towards the right
  EXPECT_NEAR(vertices[10].x, 10, 1e-4);
}

using Celebration = DecorTest;

TEST_F(Celebration, BurstsGrowWithTheSpriteWithinTheirRange) {
  auto& effect = NewNode("Effect").Add<PostDecorCompleteEffect>();
  effect.minEmitCount = 8;
  effect.maxEmitCount = 30;
  struct Case {
    Vec2 extents;
    Easing curve;
    int count;
  };
  for (const Case& c :
       {Case{{0, 0}, Ease::Linear, 8}, Case{{30, 25}, Ease::Linear, 19}, Case{{60, 50}, Ease::Linear, 30},
        Case{{10, 10}, [](float) { return -1.0f; }, 8}, Case{{10, 10}, [](float) { return 3.0f; }, 30}}) {
    effect.particleCountEvaluator = c.curve;
    EXPECT_EQ(effect.EmitCountFor(c.extents), c.count) << c.extents.x;
  }
}

TEST_F(Celebration, RebuildsTheRoomItemByItemAndSparklesOnlyWhereTheItemsEffectDoes) {
  nlohmann::json blend = TestItem("blend");
  blend["effectType"] = "HorizontalBlendWithParticle";
  blend["parts"].push_back({{"default", "lock"}, {"variants", {"coin", "flower", "star"}}});
  nlohmann::json quiet = TestItem("quiet");
  quiet["effectType"] = "OnlyParticle";
  nlohmann::json bounce = TestItem("bounce");
  bounce["effectType"] = "BounceScaleWithParticle";
  Play({blend, quiet, bounce});
  for (DesignItemView* item : roomItems) item->SetVariant(1);
  for (DesignItemView* item : roomItems) item->primaryData->variantIndex = 1;

  auto& effect = NewNode("Effect").Add<PostDecorCompleteEffect>();
  Node& sparkles = NewNode("Sparkles");
  effect.particleEffectSample =
      sparkles.AddChild("Sample").Add<ParticleSystem>(ParticleSettings{.lifetime = 5});
  effect.Setup(roomItems);
  ASSERT_EQ(effect.cachedParticleSystems.size(), 4u);  // two for the blend, one each for the others

  int completions = 0;
  effect.Play(0, [&completions] { ++completions; });
  const auto playing = [&effect] {
    std::vector<bool> flags;
    for (const auto& burst : effect.cachedParticleSystems) flags.push_back(burst->IsPlaying());
    return flags;
  };

  // Banner 5.5 s, then 0.5 s, then 3 s of the stripped room.
  Wait(8.9);
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, false, false}));
  Wait(0.3);  // the blend is under way, the bounce not yet begun
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, false, false}));
  Wait(0.5);  // the blend has ended on both sprites, and the quiet item has begun
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, false, false}));
  Wait(0.4);  // after 0.5 and 0.4 s, the bounce
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, false, true}));

  Wait(0.3 + 0.5 + 0.15 + 4.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(effect.IsPlaying());
  for (DesignItemView* item : roomItems) {
    for (SpriteRenderer* renderer : item->GetSpriteRenderers()) {
      EXPECT_EQ(renderer->material, nullptr) << GetId(*item);
      EXPECT_EQ(renderer->sprite, Sprites::Get("ui/flower")) << GetId(*item);
    }
  }
}

}  // namespace
}  // namespace tavik
