/*
 * Labels are drawn on a canvas and judged by reading the screen back: points of a given colour are
 * counted over an area, or single points are probed where a letter must be lit or dark. The counts
 * are compared with loose lower bounds, or with zero where a colour must be absent.
 */
#include "engine/drawing_fixture.h"
#include "engine/ui/text.h"

namespace tavik {
namespace {

using TextDrawing = DrawingTest;

constexpr Color kYellow{1, 1, 0, 1};

class Label : public TextDrawing {
 protected:
  Text& AddLabel(std::string content, Vec2 size, Vec2 position = Vec2(0)) {
    Node& node = canvas.node().AddChild("label");
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    Text& text = node.Add<Text>(std::move(content));
    text.fontSize = 160;
    return text;
  }

  /// How many of a grid of points, 4 apart, over a rectangle of the screen show the colour.
  int Count(Color color, const Rect& area) const {
    int count = 0;
    for (float y = area.min.y; y <= area.max.y; y += 4) {
      for (float x = area.min.x; x <= area.max.x; x += 4) {
        const Color seen = At(x, y);
        // Only red, green and blue are compared, so the alpha of the expected colour does not
        // matter.
        if (glm::distance(Vec3(seen), Vec3(color)) < 0.1f) ++count;
      }
    }
    return count;
  }
};

TEST_F(Label, DrawsItsLettersInsideItsBoxInTheirColours) {
  Text& text = AddLabel("<color=#00ff00>HH</color>HH", {600, 240});
  text.color = kRed;
  Draw();

  const Rect box = Rect::Around(Vec2(0), {600, 240});
  const Rect left{box.min, {0, box.max.y}};
  const Rect right{{0, box.min.y}, box.max};
  EXPECT_GT(Count(kGreen, left), 150);
  EXPECT_EQ(Count(kGreen, right), 0);
  EXPECT_GT(Count(kRed, right), 150);
  EXPECT_EQ(Count(kRed, left), 0);
  // These two bands start 10 beyond the box's top and bottom edges at 120.
  EXPECT_EQ(Count(kRed, {{-356, 130}, {356, 636}}) + Count(kRed, {{-356, -636}, {356, -130}}), 0);

  // An H is lit in its bars and dark between them.
  const float letter = text.Layout().size.x / 4;
  // The text is centred and its four letters are equally wide, so the first starts half the width
  // to the left and its middle is half a letter further.
  const float first = -text.Layout().size.x / 2;
  EXPECT_THAT(At(first + letter * 0.5f, 0), Shows(kGreen));
  EXPECT_THAT(At(first + letter * 0.5f, 40), Shows(kBlack));
}

TEST_F(Label, AnOutlineSurroundsTheLettersAndAFadeReachesThem) {
  Text& text = AddLabel("O", {300, 300});
  text.color = kYellow;
  text.outlineWidth = 12;
  text.outlineColor = kBlue;
  Draw();
  const Rect box = Rect::Around(Vec2(0), {300, 300});
  EXPECT_GT(Count(kBlue, box), 40);
  EXPECT_GT(Count(kYellow, box), 100);
  EXPECT_THAT(At(0, 0), Shows(kBlack));  // The hole of the O.

  text.color.a = 0.5f;
  text.outlineWidth = 0;
  Draw();
  // Half-clear yellow over black comes out as half yellow, so no point is fully yellow any more.
  EXPECT_EQ(Count(kYellow, box), 0);
  EXPECT_GT(Count(kYellow * 0.5f, box), 100);
}

}  // namespace
}  // namespace tavik
