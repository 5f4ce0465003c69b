/*
 * Drives scroll views, a paged view, a text field and layout groups frame by frame, and compares
 * positions, events and sizes with values worked out by hand. The scrolling tests share a viewport
 * of 400 by 400, and drags differ in length and pace to tell a glide, a fall back and a page turn
 * apart. The typing tests put an offscreen window under the platform and feed it events, one frame
 * for each. Layout needs no input: it is read after a frame or a direct rebuild.
 */
#include "engine/input_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_snap_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "platform/desktop/offscreen_window.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr Vec2 kViewport{400, 400};

class Scrolling : public InputTest {
 protected:
  /// A viewport with a column of `rows` rows of 100 under it, each a button of its own.
  ScrollView& MakeList(int rows) { return NewList(kViewport, rows, 100); }
};

TEST_F(Scrolling, ADragMovesTheContentAndAClampedEndStopsIt) {
  ScrollView& view = MakeList(12);  // 1200 of content in 400: 800 to scroll.
  // 1 is the top of the list and 0 its bottom.
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);

  Drag({0, -90}, {0, 110});
  RunFrames(120);
  // The finger covers 200 of the 800, so anything beyond a quarter comes from the glide.
  EXPECT_GT(1 - view.NormalizedPosition().y, 200.0f / 800);  // It glided on after the release.
  // The press lands 290 below the top, in the row from 200 to 300, counted from 0. No click
  // follows, because the press became a drag.
  EXPECT_EQ(log, Log({"row 2 down", "row 2 up"}));

  Drag({0, 100}, {0, -190}, 1);
  Drag({0, 100}, {0, -190}, 1);
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);
  // Four drags of 250 make 1000, more than the 800 there are, so the end has to hold the content.
  Drag({0, -100}, {0, 150}, 1);
  Drag({0, -100}, {0, 150}, 1);
  Drag({0, -100}, {0, 150}, 1);
  Drag({0, -100}, {0, 150}, 1);
  RunFrames(120);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4f);
}

TEST_F(Scrolling, AnElasticEndGivesAndSpringsBack) {
  ScrollView& view = MakeList(12);
  view.ends = ScrollView::Ends::Elastic;
  float furthest = 1;
  view.onValueChanged.Connect([&](Vec2 position) { furthest = std::max(furthest, position.y); });

  Drag({0, 100}, {0, -150}, 1);
  EXPECT_GT(furthest, 1.05f);
  // Without resistance the content would follow the finger by the full 250, to about 1.31.
  EXPECT_LT(furthest, 1 + 250.0f / 800);  // It resists.
  RunFrames(60);
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);
}

TEST_F(Scrolling, TheWheelStepsAndAPressStopsAGlide) {
  ScrollView& view = MakeList(12);
  Wheel({0, 0}, -2);
  // Turns the share back into a distance, to compare it with two steps of the wheel.
  EXPECT_NEAR((1 - view.NormalizedPosition().y) * 800, 2 * view.wheelStep, 1e-2f);
  Wheel({0, 0}, 10);
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);

  Drag({0, -150}, {0, 150});
  const Vec2 released = view.NormalizedPosition();
  Press({0, 0});
  RunFrames(30);
  // Allows 0.02 of 800, or 16, for what the glide covers before the press takes hold.
  EXPECT_NEAR(view.NormalizedPosition().y, released.y, 0.02f);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(Scrolling, ASnapViewRestsOnAPageAndTurnsOnASwipe) {
  ScrollSnapView& pager = NewPager(kViewport, 4, 2);
  std::vector<int> selected;
  // Connected before the first frame, since the opening page is reported as well and must come
  // first in the list.
  pager.onSelectionPageChanged.Connect([&](int page) { selected.push_back(page); });
  RunFrames(1);
  EXPECT_EQ(pager.CurrentPage(), 2);
  // Four pages have three steps between them, so page 2 lies at two thirds.
  EXPECT_NEAR(pager.NormalizedPosition().x, 2.0f / 3, 1e-4f);

  Drag({100, 0}, {20, 0}, 30);  // Short and slow: it falls back.
  RunFrames(60);
  EXPECT_EQ(pager.CurrentPage(), 2);
  Drag({100, 0}, {40, 0}, 2);  // Short and quick: the next page.
  RunFrames(60);
  EXPECT_EQ(pager.CurrentPage(), 3);
  Drag({-150, 0}, {150, 0}, 60);  // Long and slow: the one it was dragged to.
  RunFrames(60);
  EXPECT_EQ(pager.CurrentPage(), 2);

  pager.GoToPage(0);
  RunFrames(60);
  EXPECT_EQ(pager.CurrentPage(), 0);
  EXPECT_NEAR(pager.NormalizedPosition().x, 0, 1e-3f);
  EXPECT_EQ(selected.back(), 0);
  EXPECT_EQ(selected.front(), 2);
}

class Typing : public InputTest {
 protected:
  Typing() {
    // The field asks the platform's window for text input, so the window must be in place before
    // the field is used.
    CurrentPlatform().window = &window;
    Node& node = NewRect("name", {300, 60});
    node.Add<Image>();
    Text& shown = NewRect("text", {280, 60}, Vec2(0), &node).Add<Text>();
    shown.alignment = TextAlignment::Left;
    Node& caret = NewRect("caret", {3, 40}, Vec2(0), &node);
    caret.Add<Image>();
    field = &node.Add<TextField>();
    field->text = shown;
    field->caret = caret;
    field->characterLimit = 8;
    field->onEndEdit.Connect([this](const std::string& value) { log.push_back("end " + value); });
  }
  // The window dies with this fixture, so the platform must not keep pointing to it.
  ~Typing() override { CurrentPlatform().window = nullptr; }

  void Type(std::string text) {
    Feed({.type = WindowEvent::Type::Text, .text = std::move(text)});
    // A fed event reaches the field in the frame that follows.
    Frame();
  }
  void PressKey(Key key) {
    Feed({.type = WindowEvent::Type::KeyDown, .key = key});
    Frame();
  }

  OffscreenWindow window{{720, 1280}};
  TextField* field = nullptr;
};

TEST_F(Typing, ATapFocusesTheFieldWhichTakesTypingUntilATapElsewhere) {
  Type("ignored");
  EXPECT_EQ(field->Value(), "");

  Tap(Vec2(0));
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(window.TakesText());
  const float emptyCaret = field->caret->LocalPosition().x;

  Type("Ana");
  Type("ïs");
  EXPECT_GT(field->caret->LocalPosition().x, emptyCaret + 30);
  PressKey(Key::Backspace);
  Type(" Lund a long name");
  // Backspace took the s and left four characters, so four more fit. The limit counts characters,
  // not bytes: ï takes two bytes in UTF-8.
  EXPECT_EQ(field->Value(), "Anaï Lun");  // Eight characters at most.
  EXPECT_EQ(field->text->GetText(), "Anaï Lun");

  Tap({0, 300});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(window.TakesText());
  EXPECT_FALSE(field->caret->IsActive());
  Type("x");
  // One entry: the tap elsewhere ended the edit, and the x typed afterwards reached no field.
  EXPECT_EQ(log, Log{"end Anaï Lun"});

  Tap(Vec2(0));
  PressKey(Key::Return);
  EXPECT_FALSE(field->IsFocused());
}

struct LayoutCase {
  LayoutGroup::Kind kind;
  ChildAlignment alignment;
  std::vector<Vec2> expected;  // The children's centres.
  Vec2 size;                   // The group's, after fitting.
};

TEST_F(InputTest, LayoutGroupsPlaceTheirChildrenAndFitThemselves) {
  const std::vector<LayoutCase> cases = {
      {LayoutGroup::Kind::Row, ChildAlignment::TopLeft, {{-175, 140}, {-125, 130}, {-75, 140}}, {400, 300}},
      {LayoutGroup::Kind::Row, ChildAlignment::Center, {{-50, 0}, {0, 0}, {50, 0}}, {400, 300}},
      {LayoutGroup::Kind::Column, ChildAlignment::Top, {{0, 140}, {0, 115}, {0, 90}}, {400, 300}},
      {LayoutGroup::Kind::Grid, ChildAlignment::TopLeft, {{-175, 140}, {-110, 130}, {-175, 90}}, {400, 300}},
  };
  for (const LayoutCase& test : cases) {
    Node& group = NewRect("group", {400, 300});
    auto& layout = group.Add<LayoutGroup>(test.kind);
    layout.spacing = Vec2(5);
    layout.padding = {.left = 10, .right = 10, .top = 5, .bottom = 5};
    layout.childAlignment = test.alignment;
    layout.cellSize = Vec2(45);
    layout.columns = 2;
    // In the first row the left edge is -200 and the padding 10, so a child 30 wide is centred at
    // -175. The next starts 5 after it, at -155, and its centre is -125. In the grid, children
    // keep their size even where they exceed the cell of 45: the second cell starts at -140, and
    // its child of 60 is centred at -110.
    const Vec2 sizes[] = {{30, 10}, {60, 30}, {30, 10}};
    for (const Vec2 size : sizes) NewRect("child", size, Vec2(0), &group);
    RunFrames(1);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR_POINT(Vec2(group.Child(i).LocalPosition()), test.expected[i]) << i;
    EXPECT_EQ(group.Size(), test.size);
    group.Destroy();
    // Lets the destroyed group go before the next one is built.
    RunFrames(1);
  }

  Node& fitted = NewRect("fitted", {400, 300});
  auto& column = fitted.Add<LayoutGroup>(LayoutGroup::Kind::Column);
  column.padding = {.left = 1, .right = 2, .top = 3, .bottom = 4};
  column.spacing = Vec2(10);
  column.fitWidth = column.fitHeight = true;
  NewRect("a", {50, 20}, Vec2(0), &fitted);
  NewRect("b", {70, 20}, Vec2(0), &fitted).SetActive(false);
  NewRect("c", {30, 20}, Vec2(0), &fitted);
  column.Rebuild();
  // The hidden child adds neither size nor spacing: the width is 50 + 1 + 2, the height 20 + 10 +
  // 20 + 3 + 4.
  EXPECT_EQ(fitted.Size(), Vec2(53, 57));
}

}  // namespace
}  // namespace tavik
