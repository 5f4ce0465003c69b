/*
 * Draws small scenes and compares single pixels with colours worked out by hand. Together they
 * cover the drawing order, masks, materials, sliced and filled images, render textures and
 * batching. Sample points are chosen just inside or outside an edge, so moving or resizing a shape
 * means working its points out again. Where a test draws more than once, the scene carries over
 * from one drawing to the next.
 */
#include "engine/drawing_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"

namespace tavik {
namespace {

using testing::Not;

TEST_F(DrawingTest, SortsByCameraThenLayerThenOrderThenDepthThenHierarchy) {
  Camera& overlay = NewNode().Add<Camera>();
  overlay.depth = 1;
  Canvas& front = NewNode().Add<Canvas>();
  front.SetCamera(overlay);
  // The lowest layer of all, yet it must come out in front, because the depth of the camera is
  // compared first.
  front.sorting = {-9, 0};
  canvas.sorting = {2, 0};

  // Each is made before those that it must cover, but for the last pair.
  std::vector<Drawable*> frontToBack{&AddImage(front.node(), kWhite, {50, 50})};
  Image& parent = AddImage(canvas.node(), kWhite, {50, 50});
  frontToBack.push_back(&AddImage(parent.node(), kWhite, {50, 50}));
  frontToBack.push_back(&parent);
  // Every sprite would lose by the next rule: the first has the lowest order and the farthest z
  // but a higher layer, and the second has a larger z but a higher order. Of the last two, the
  // smaller z is nearer.
  for (auto [sorting, z] : {std::pair{Sorting{1, -5}, 9}, {{0, 3}, 5}, {{0, 0}, -1}, {{0, 0}, 1}}) {
    frontToBack.push_back(&AddSprite(NewSprite(kWhite), {0, 0, z}));
    frontToBack.back()->sorting = sorting;
  }

  // From the front, each drawable in turn is made red, must be what shows in the middle, and is
  // then switched off to uncover the next.
  for (Drawable* drawable : frontToBack) {
    drawable->color = kRed;
    Draw();
    EXPECT_THAT(At(0, 0), Shows(kRed));
    drawable->SetEnabled(false);
  }
}

TEST_F(DrawingTest, ACardTurnsAboutItsVerticalAxisAndShowsItsOtherSide) {
  Node& card = NewNode();
  AddSprite(NewSprite(kWhite), {0, 0, -0.01f}).node().SetParent(&card);
  AddSprite(Quartered({kRed, kGreen, kBlue, kBlue}), {0, 0, 0.01f}).node().SetParent(&card);

  // At 60 degrees the half width of 50 shrinks to 50 * cos 60 = 25, so x = 20 is on the card and x
  // = 30 beside it.
  card.SetLocalAngles({0, 60, 0});
  Draw();
  EXPECT_THAT(At(20, 0), Shows(kWhite));
  EXPECT_THAT(At(30, 0), Shows(kBlack));

  // Half a turn brings the rear sprite to the front and mirrors it, so its top left quarter, red,
  // appears at the top right.
  card.SetLocalAngles({0, 180, 0});
  Draw();
  EXPECT_THAT(At(30, 30), Shows(kRed));
  EXPECT_THAT(At(-30, 30), Shows(kGreen));
  EXPECT_THAT(At(0, -30), Shows(kBlue));
}

TEST_F(DrawingTest, GroupsFadeAndTheScreenIsLetterboxed) {
  Image& cover = AddImage(canvas.node(), kWhite, {2000, 2000});
  // Nested groups multiply: 0.5 * 0.5 leaves a quarter of the white over black.
  canvas.node().Add<CanvasGroup>().alpha = 0.5f;
  cover.node().Add<CanvasGroup>().alpha = 0.5f;
  // Moving and zooming the camera must not shift the canvas, which still has to reach the corner
  // of the screen.
  camera.node().SetPosition({5000, -70, 0});
  camera.halfHeight = 3;
  Draw();
  EXPECT_THAT(At(355, 635), Shows(kWhite / 4.0f));
  EXPECT_THAT(At(365, 0), Not(Shows(kWhite / 4.0f)));
  // The window of 400 x 640 shows the screen of 720 x 1280 at half size, 360 pixels wide, with a
  // bar of 20 on either side. So window point (20, 0) is the screen's top left corner. The point
  // at x = 365 above lies in the right bar, where the oversized cover must not reach.
  EXPECT_NEAR_POINT(Screen::FromWindow({20, 0}, window.Size()), Vec2(0, 1280));
}

TEST_F(DrawingTest, MasksNestInvertAndEndWithTheirNode) {
  Image& outer = AddImage(canvas.node(), kWhite, {400, 400});
  // The clear quarter is a hole in the mask, at the bottom right. It belongs to the outside, so
  // the inverted blue image shows there.
  outer.sprite = Quartered({kWhite, kWhite, kWhite, kClear});
  outer.node().Add<Mask>(false);
  AddImage(outer.node(), kBlue, kScreenSize).invertMask = true;
  // Wider than the outer mask, so that its ends are cut at x = -200 and 200. The red child must
  // then lie within both masks: it shows at (-100, 20), but at (-100, 100) it is above the inner
  // mask's edge at y = 50.
  Image& inner = AddImage(outer.node(), kGreen, {600, 100});
  inner.node().Add<Mask>();
  AddImage(inner.node(), kRed, {100, 600}, {-100, 0});
  AddImage(outer.node(), kWhite, {100, 100}, {200, 150});

  // A second mask beside the first, not within it. Its red child reaches down to y = -200 but must
  // end at y = 350, which is why (0, 150) stays black.
  Image& other = AddImage(canvas.node(), kGreen, {100, 100}, {0, 400});
  other.node().Add<Mask>();
  AddImage(other.node(), kRed, {20, 1200});
  Draw();

  const std::pair<Vec2, Color> cases[] = {
      {{-100, 20}, kRed},  {{-100, 100}, kBlack}, {{100, 20}, kGreen},
      {{100, -20}, kBlue}, {{-250, 0}, kBlue},    {{180, 150}, kWhite},
      {{220, 150}, kBlue}, {{0, 400}, kRed},      {{0, 150}, kBlack},
  };
  for (const auto& [point, color] : cases) {
    EXPECT_THAT(At(point.x, point.y), Shows(color)) << point.x << ", " << point.y;
  }
}

TEST_F(DrawingTest, ARectMaskCutsPicturesAndPressesAlike) {
  Node& view = AddImage(canvas.node(), kClear, {200, 200}, {100, 300}).node();
  view.Add<RectMask>();
  AddImage(view, kRed, {600, 600});
  Draw();

  // The red image is the last thing in the drawing order, and its item carries the mask that
  // presses are tested against.
  const DrawItem item = DrawOrder().back();
  // The middle of the view is (100, 300) and its sides are 200, so it spans 0 to 200 across and
  // 200 to 400 up. The points lie 10 units to either side of its edges.
  for (Vec2 point : {Vec2(10, 210), Vec2(190, 390), Vec2(-10, 300), Vec2(100, 410), Vec2(100, 190)}) {
    const bool inside = Rect{{0, 200}, {200, 400}}.Contains(point);
    EXPECT_THAT(At(point.x, point.y), Shows(inside ? kRed : kBlack));
    EXPECT_EQ(item.IsUnmaskedAt(point), inside);
  }
}

TEST_F(DrawingTest, OverlappingSpriteMasksMakeOneHole) {
  AddSprite(NewSprite(kGreen)).size = kScreenSize;
  SpriteRenderer& dimming = AddSprite(NewSprite(kRed));
  dimming.size = kScreenSize;
  // Inverted, so the red sheet is drawn where no sprite mask is, and the green below shows through
  // the holes.
  dimming.spriteMasked = dimming.invertMask = true;
  AddSprite<SpriteMask>(NewSprite(kWhite));
  AddSprite<SpriteMask>(NewSprite(kWhite), {60, 0, 0});
  Draw();
  // The masks span -50 to 50 and 10 to 110, so x = 30 lies under both. It must be as open as the
  // points under one mask, and not closed again by the second.
  for (float x : {-30, 30, 90}) EXPECT_THAT(At(x, 0), Shows(kGreen));
  EXPECT_THAT(At(130, 0), Shows(kRed));
}

TEST_F(DrawingTest, MaterialsShade) {
  camera.background = {0, 0, 0.5f, 1};
  SpriteRenderer& sprite = AddSprite(NewSprite({0.4f, 0.2f, 0, 1}));
  // Over a background of 0.5 blue: half alpha gives 0.4 / 2, 0.2 / 2 and 0.5 / 2; adding keeps the
  // full blue; Bright gives 0.4 * 2 and 0.2 * 2 * 1.5; Grey weighs 0.299 * 0.4 + 0.587 * 0.2 =
  // 0.237.
  const std::pair<MaterialProperties, Color> cases[] = {
      {{.color = {1, 1, 1, 0.5f}}, {0.2f, 0.1f, 0.25f, 1}},
      {{.shader = Shader::Additive}, {0.4f, 0.2f, 0.5f, 1}},
      {{.shader = Shader::Bright, .brightness = 2, .brightColor = {1, 1.5f, 1, 1}}, {0.8f, 0.6f, 0, 1}},
      {{.shader = Shader::Grey}, Color(0.237f)},
  };
  for (const auto& [material, color] : cases) {
    sprite.material = Material::Make(material);
    Draw();
    EXPECT_THAT(At(0, 0), Shows(color));
  }
}

TEST_F(DrawingTest, TheHorizontalBlendKeepsBothSpritesInTheirPlaces) {
  Sprite* before = Quartered({kRed, kRed, kBlue, kBlue});
  // Puts the source 60 units above the green sprite, from y = 10 to 110, with red meeting blue at
  // 60. Halfway through, the left half shows green and the right half the source, each at its own
  // height.
  before->origin = {0, -60};
  SpriteRenderer& item = AddSprite(NewSprite(kGreen));
  item.drawingAnchor = Vec2(50, 50);
  item.material = Material::Make({.shader = Shader::HorizontalBlend, .source = before, .progress = 0.5f});
  Draw();
  EXPECT_THAT(At(-30, -30), Shows(kGreen));
  EXPECT_THAT(At(-30, 90), Shows(kBlack));
  EXPECT_THAT(At(30, 90), Shows(kRed));
  EXPECT_THAT(At(30, 30), Shows(kBlue));
  EXPECT_THAT(At(30, -30), Shows(kBlack));
}

TEST_F(DrawingTest, ImagesSliceAndFill) {
  Image& image = AddImage(canvas.node(), kWhite, {400, 400});
  Sprite* sliced = Quartered({kRed, kGreen, kBlue, kWhite});
  // The left and bottom borders of 60 keep their size in the larger image. The sprite changes
  // colour at 50, so 40 units in from the corner is still blue and 60 units in is green. Plain
  // stretching would move that change to 200 and leave both points blue.
  sliced->border = {60, 10, 10, 60};
  image.sprite = sliced;
  Draw();
  EXPECT_THAT(At(-160, -160), Shows(kBlue));
  EXPECT_THAT(At(-140, -140), Shows(kGreen));

  // Which quarters are left, clockwise from the top right.
  const std::tuple<Fill, float, bool, std::string> cases[] = {
      {Fill::Horizontal, 0.5f, false, "..##"}, {Fill::Horizontal, 0.4f, true, "##.."},
      {Fill::Vertical, 0.5f, false, ".##."},   {Fill::Radial, 0.2f, false, "#..."},
      {Fill::Radial, 0.7f, false, "###."},     {Fill::Radial, 0.7f, true, ".###"},
      {Fill::Radial, 0, false, "...."},
  };
  // Radial fills start at the top. 0.7 is 252 degrees, which passes the points at 45, 135 and 225
  // but not the one at 315; reversed, it goes the other way round and leaves out the top right.
  for (const auto& [fill, amount, reversed, expected] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    image.fillReversed = reversed;
    Draw();
    std::string seen;
    for (Vec2 point : {Vec2(90, 90), Vec2(90, -90), Vec2(-90, -90), Vec2(-90, 90)}) {
      seen += At(point.x, point.y) == kBlack ? '.' : '#';
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(DrawingTest, ACameraIsBlurredThroughTwoBlits) {
  const auto quarterSize = [] { return std::make_shared<RenderTexture>(180, 320); };
  const auto across = quarterSize();
  const auto blurred = quarterSize();
  camera.targetTexture = quarterSize();
  AddImage(canvas.node(), kRed, {320, 320}, {160, 160});

  Canvas& front = NewNode().Add<Canvas>();
  front.SetCamera(NewNode().Add<Camera>());
  front.node().Add<RawImage>().texture = blurred;

  const MaterialProperties blur{.shader = Shader::Blur, .texelSize = blurred->TexelSize()};
  // Both blits are asked for before the camera has drawn anything, so they must take effect during
  // Draw, in this order, as the second reads what the first wrote.
  across->BlitFrom(camera.targetTexture, blur, 0);
  blurred->BlitFrom(across, blur, 1);
  Draw();
  EXPECT_THAT(At(160, 160), Shows(kRed));
  EXPECT_THAT(At(160, -160), Shows(kBlack));
  // The red square begins at 0 on both axes. A texel of the quarter-size texture covers 4 units,
  // so these points are two texels outside its left and lower edges and are red only if the blur
  // spread both ways.
  EXPECT_GT(At(-8, 160).r, 0.05f);
  EXPECT_GT(At(160, -8).r, 0.05f);
}

TEST_F(DrawingTest, ATextureShowsItsEdits) {
  AddSprite(NewSprite(kRed));
  Draw();
  // The sprite begins at (20, 10) on its page and is 100 wide, so this area is its top right
  // quarter. The fill covers the whole picture that Edit returns, yet the quarter to the left must
  // stay red.
  Picture& page = textures.back().Edit({70, 10, 50, 50});
  std::ranges::fill(page.pixels, Pixel{0, 255, 0, 255});
  Draw();
  EXPECT_THAT(At(25, 25), Shows(kGreen));
  EXPECT_THAT(At(-25, 25), Shows(kRed));
}

TEST_F(DrawingTest, BatchesAcrossTexturesWithoutChangingWhatCoversWhat) {
  const Sprite* button = NewSprite(kRed);
  const Sprite* label = NewSprite(kGreen);
  // Rows are 110 apart and the sprites 100 high, so rows never touch. A label overlaps just its
  // own button, which lets all buttons go in one call and all labels in the next.
  for (int row = -20; row <= 20; ++row) {
    AddSprite(button, {0, row * 110, 0});
    AddSprite(label, {40, row * 110, 0});
  }
  // Far outside the screen, so it must not cost a draw call.
  AddSprite(NewSprite(kBlue), {900, 0, 0});
  Draw();
  EXPECT_EQ(renderer.DrawCalls(), 3) << "the background, the buttons and the labels";

  // This button covers x = 50 to 150 and overlaps the middle label, which ends at 90. Joining it
  // to the earlier buttons would put it under that label and turn x = 70 green.
  AddSprite(button, {100, 0, 0});
  Draw();
  EXPECT_THAT(At(20, 0), Shows(kGreen));
  EXPECT_THAT(At(70, 0), Shows(kRed));
}

}  // namespace
}  // namespace tavik
