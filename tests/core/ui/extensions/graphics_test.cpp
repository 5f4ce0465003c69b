/*
 * Examines the meshes that the drawn extensions build or alter: vertex counts, positions, colours
 * and the places that take presses. A test sets fields, asks for the mesh or runs a frame, and
 * compares the result with values worked out by hand. The text effects are also compared with an
 * unaltered mesh of the same text. Components that follow something else, such as the mask, need a
 * frame before they are read.
 */
#include <gmock/gmock.h>

#include "core/ui/extensions/circle_image.h"
#include "core/ui/extensions/curved_text.h"
#include "core/ui/extensions/extensions_fixture.h"
#include "core/ui/extensions/gradient.h"
#include "core/ui/extensions/high_light_mask.h"
#include "core/ui/extensions/text_vertical_gradient_color.h"
#include "engine/input/pointer_trigger.h"
#include "engine/render/sprite.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

using Graphics = ExtensionsTest;

TEST_F(Graphics, ACircleBuildsItsSectorOrItsRing) {
  CircleImage& circle = NewRect("circle", {200, 200}).Add<CircleImage>();
  circle.fillPercent = 0.5f;
  const Mesh& half = circle.GetMesh();
  // Half of 20 segments gives 10 points on the rim, joined to a centre vertex by 9 triangles.
  EXPECT_EQ(half.vertices.size(), 11u);
  EXPECT_EQ(half.indices.size(), 9u * 3);
  EXPECT_EQ(circle.outterVertices.size(), 10u);
  // Points go round from the right in steps of 18 degrees, so the fifth step is at 90 degrees,
  // straight up.
  EXPECT_NEAR_POINT(Vec2(circle.outterVertices[5]), Vec2(0, 100));  // A quarter of the way round.

  circle.fillPercent = 1;
  circle.fill = false;
  circle.thickness = 500;
  // The thickness is limited while a frame runs, so the field still holds 500 until then.
  RunFrames(1);
  EXPECT_EQ(circle.thickness, 100);  // Half the width at most.
  circle.thickness = 20;
  const Mesh& ring = circle.GetMesh();
  // 20 outer and 20 inner vertices. The 19 gaps between neighbours take two triangles each, and
  // two more close the ring.
  EXPECT_EQ(ring.vertices.size(), 40u);
  EXPECT_EQ(ring.indices.size(), (19u * 2 + 2) * 3);
  // The outer radius of 100 less the thickness of 20.
  EXPECT_NEAR(glm::length(circle.innerVertices[3]), 80, 1e-3f);

  // Without a sprite the whole rectangle takes presses; with one, only the ring.
  EXPECT_TRUE(circle.Hit(Vec2(0)));
  circle.SetSprite(Sprites::Get("ui/white_circle"));
  circle.GetMesh();
  EXPECT_FALSE(circle.Hit(Vec2(0)));
  // About 90 from the centre, so between the radii 80 and 100. The point (99, 99) is inside the
  // rectangle but about 140 from the centre, past the rim.
  EXPECT_TRUE(circle.Hit({90, 0.5f}));
  EXPECT_FALSE(circle.Hit({99, 99}));
  EXPECT_EQ(circle.MainTexture(), Sprites::Get("ui/white_circle")->texture);
  EXPECT_EQ(circle.PreferredWidth(), Sprites::Get("ui/white_circle")->size.x);
}

TEST_F(Graphics, AHighlightCoversAllButItsTargetAndFollowsIt) {
  Node& target = NewRect("play", {100, 60}, {50, -100});
  target.Add<Image>().raycastTarget = true;
  int clicks = 0;
  target.Add<PointerTrigger>().onPointerClick.Connect([&](const PointerEvent&) { ++clicks; });

  // The cover is added after the target and fills the screen, so the target gets its click through
  // the hole.
  Node& cover = NewRect("dim", kScreenSize);
  HighLightMask& mask = cover.Add<HighLightMask>();
  mask.uiCamera = camera;
  mask.targetRectTransform = target;
  RunFrames(1);

  EXPECT_TRUE(mask.IsValid());
  EXPECT_NEAR_POINT(mask.Hole().Center(), Vec2(50, -100));
  // Four rectangles around the hole, with four vertices and two triangles each.
  EXPECT_EQ(mask.GetMesh().vertices.size(), 16u);
  EXPECT_EQ(mask.GetMesh().indices.size(), 8u * 3);
  TapAt({50, -100});
  TapAt({50, 100});
  EXPECT_EQ(clicks, 1);

  target.SetAnchoredPosition({-200, 300});
  RunFrames(1);
  EXPECT_NEAR_POINT(mask.Hole().Center(), Vec2(-200, 300));
  // The target's centre at -200 less half its width of 100.
  EXPECT_EQ(mask.GetMesh().vertices[2].position.x, -250);  // The left strip ends at the hole.

  target.SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(mask.IsValid());
  EXPECT_TRUE(mask.GetMesh().vertices.empty());
  // With its target switched off the mask draws nothing and also lets presses through, so the
  // screen is not left blocked.
  EXPECT_FALSE(mask.Hit(Vec2(0)));
}

TEST_F(Graphics, CurvedTextRaisesEachVertexByItsShareOfTheWidth) {
  Node& node = NewRect("title", {400, 100});
  Image& image = node.Add<Image>();
  node.Add<CurvedText>().curveForText = {{0, 0, 0}, {0.5f, 1, 0}, {1, 0, 0}};
  const Mesh& mesh = image.GetMesh();
  // A plain image has vertices at its corners alone, which are at shares 0 and 1 of the width. The
  // curve's peak at 0.5 therefore lifts none of them.
  ASSERT_EQ(mesh.vertices.size(), 4u);
  for (const Vertex& vertex : mesh.vertices) {
    EXPECT_NEAR(std::abs(vertex.position.y), 50, 1e-3f);  // Both ends lie on the curve's zero.
  }

  Text& text = NewLabel("WAVE", {400, 100}, {0, 200});
  text.node().Add<CurvedText>().curveForText = {{0, 0, 0}, {0.5f, 1, 0}, {1, 0, 0}};
  // The same text in the same place without a curve, to measure the lift against.
  Text& flat = NewLabel("WAVE", {400, 100}, {0, 200});
  const Mesh& curved = text.GetMesh();
  const Mesh& straight = flat.GetMesh();
  ASSERT_EQ(curved.vertices.size(), straight.vertices.size());
  // A glyph has four vertices, so index 4 is the first one of the second glyph.
  const float lift = curved.vertices[4].position.y - straight.vertices[4].position.y;  // The second letter.
  EXPECT_GT(lift, 20);
  EXPECT_LT(lift, 100);
}

// Brings a vertex's float colour to bytes, so that it can be compared exactly with byte colours.
Color32 Bytes(const Vertex& vertex) {
  return ToColor32(vertex.color);
}

TEST_F(Graphics, AGradientColoursEachGlyphFromItsFootToItsHead) {
  Text& text = NewLabel("Ag", {400, 100});
  text.color = kBlue;
  Gradient& gradient = text.node().Add<Gradient>();
  // The list repeats vertices as the triangles use them, six to a glyph, which gives 12 for two
  // glyphs.
  const std::vector<Vertex> list = text.GetMesh().TriangleList();
  ASSERT_EQ(list.size(), 12u);
  for (std::size_t glyph = 0; glyph < 2; ++glyph) {
    // The vertices take the gradient's colours as they are, with no tint from the blue of the
    // text.
    EXPECT_EQ(Bytes(list[glyph * 6]), gradient.topColor);         // Top left.
    EXPECT_EQ(Bytes(list[glyph * 6 + 2]), gradient.bottomColor);  // Bottom right.
  }

  // Switching the effect off is enough for the next mesh to show the text's own colour again.
  gradient.SetEnabled(false);
  EXPECT_EQ(text.GetMesh().vertices[0].color, kBlue);
}

TEST_F(Graphics, AThreeColourGradientSplitsEachGlyphAcrossItsMiddle) {
  Text& text = NewLabel("H", {400, 100});
  text.color = kRed;
  // A copy made before the effect is added, to keep the glyph's original corners.
  const std::vector<Vertex> plain = text.GetMesh().TriangleList();
  auto& gradient = text.node().Add<TextVerticalGradientColor>();
  const std::vector<Vertex> split = text.GetMesh().TriangleList();
  // The glyph becomes an upper and a lower quad, so it has 12 list vertices instead of 6.
  ASSERT_EQ(split.size(), 12u);

  const float middle = (plain[0].position.y + plain[2].position.y) / 2;
  EXPECT_EQ(split[0].color, gradient.colorTop);
  EXPECT_EQ(split[2].color, gradient.colorCenter);
  EXPECT_NEAR(split[2].position.y, middle, 1e-4f);
  // Index 8 is the third vertex of the lower quad, its bottom right corner, which stays where the
  // plain glyph had it.
  EXPECT_EQ(split[8].color, gradient.colorBottom);
  EXPECT_EQ(split[8].position, plain[2].position);

  gradient.MultiplyTextColor = true;
  // Asks for a rebuild, so that the next list is made with the flag on.
  text.SetDirty();
  const std::vector<Vertex> tinted = text.GetMesh().TriangleList();
  EXPECT_EQ(Bytes(tinted[0]), Color32(254, 0, 0, 254));  // (255 × 255) >> 8, and nothing of the green.
}

}  // namespace
}  // namespace tavik::Brisolt::UIExtensions
