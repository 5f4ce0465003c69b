// The engine's widgets as a player sees them. With TAVIK_TEST_PICTURES naming a folder, the picture is kept.

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/screen_canvas_test.h"

namespace tavik {
namespace {

constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kInk{0.3f, 0.18f, 0.08f, 1};

class WidgetsPicture : public ScreenCanvasTest {
 protected:
  WidgetsPicture() : ScreenCanvasTest(Color(0.23f, 0.45f, 0.62f, 1)) {}

  Node& Rect(Node& parent, std::string name, Vec2 size, Vec2 at = Vec2(0)) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    node.SetAnchoredPosition(at);
    return node;
  }

  // Puts the text on a child node of its own, so that its size and place can differ from those of
  // its parent.
  Text& Label(Node& parent, std::string text, Vec2 size, float fontSize = 36) {
    Text& label = Rect(parent, "label", size).Add<Text>(std::move(text));
    label.fontSize = fontSize;
    label.color = kInk;
    return label;
  }
};

TEST_F(WidgetsPicture, AFieldWithItsCaretAndAClippedListScrolledHalfWay) {
  Node& field = Rect(canvas.node(), "field", {480, 90}, {0, 420});
  field.Add<Image>(Sprites::Get("ui/field"));
  Text& value = Label(field, "", {440, 90});
  value.alignment = TextAlignment::Left;
  Text& hint = Label(field, "Your name", {440, 90});
  hint.alignment = TextAlignment::Left;
  // The hint has the ink's color, made fainter by its alpha.
  hint.color.a = 0.45f;
  Node& caret = Rect(field, "caret", {4, 50});
  caret.Add<Image>().color = kInk;
  TextField& name = field.Add<TextField>();
  name.text = value;
  name.placeholder = hint;
  name.caret = caret;

  Node& viewport = Rect(canvas.node(), "list", {480, 560}, {0, -80});
  viewport.Add<Image>().color = Color(0.12f, 0.3f, 0.45f, 1);
  viewport.Add<RectMask>();
  // Starts without height; fitHeight fills it in from the rows. With pivot and anchor at the top
  // edge, the list then grows downwards from the top of the viewport.
  Node& content = Rect(viewport, "rows", {480, 0});
  content.SetPivot({0.5f, 1});
  content.SetAnchor({0.5f, 1});
  content.SetAnchoredPosition(Vec2(0));
  auto& column = content.Add<LayoutGroup>(LayoutGroup::Kind::Column);
  column.spacing = Vec2(12);
  column.padding = {.left = 20, .right = 20, .top = 20, .bottom = 20};
  column.childAlignment = ChildAlignment::Top;
  column.fitHeight = true;
  for (int level = 1; level <= 12; ++level) {
    Node& row = Rect(content, "row", {440, 90});
    row.Add<Image>(Sprites::Get("ui/tile"));
    Label(row, "Level " + std::to_string(level), {440, 90});
  }
  ScrollView& list = viewport.Add<ScrollView>();
  list.content = content;

  // The layout must run before the scroll position is set. Twelve rows of 90, eleven gaps of 12
  // and 40 of padding make 1252, which leaves 692 to scroll in a viewport of 560. Without that
  // height, halfway would mean nothing.
  RunFrames(1);
  list.SetNormalizedPosition({0, 0.5f});
  name.Focus();
  Type("Ada");
  Wait(0.1);
  RunFrames(1);
  const Picture picture = renderer.Capture();
  // The picture is written to disk just when the variable is set; the checks below run either way.
  if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
    SavePng(picture, std::filesystem::path(folder) / "widgets.png");
  }

  // Typed text replaces the hint, and focus shows the caret.
  EXPECT_FALSE(hint.node().IsActive());
  EXPECT_TRUE(caret.IsActive());
  // Taken above the field, where no widget reaches.
  const Color background = ColorAt(picture, {0, 600});
  // The list's top edge is at 200. Scrolled by 346, the content reaches up to 546, so without the
  // mask the third row would cover this point.
  EXPECT_EQ(ColorAt(picture, {0, 240}), background);  // Rows above the list are cut away.
  // Inside the list but left of its rows, which begin at -220, so this is the viewport's own
  // image.
  EXPECT_NE(ColorAt(picture, {-230, -80}), background);
}

}  // namespace
}  // namespace tavik
