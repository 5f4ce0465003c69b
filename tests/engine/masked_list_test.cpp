// A list cut to its viewport by a mask takes taps only where it shows, and a snapping pager turns a page for
// each notch of the mouse wheel.

#include "engine/input_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_snap_view.h"
#include "engine/ui/scroll_view.h"

namespace tavik {
namespace {

constexpr Vec2 kViewport{400, 400};
constexpr float kRow = 100;

class MaskedList : public InputTest {
 protected:
  /// A viewport masked by its own picture, with a column of twelve rows of 100 that starts at its top edge.
  ScrollView& MakeList() {
    ScrollView& view = NewList(kViewport, 12, kRow, true);
    RunFrames(1);
    return view;
  }

  /// What a tap at the point clicks, or "" where it clicks nothing.
  std::string ClickedAt(Vec2 point) {
    log.clear();
    Tap(point);
    for (const std::string& entry : log) {
      if (entry.ends_with(" click")) return entry.substr(0, entry.size() - 6);
    }
    return "";
  }
};

TEST_F(MaskedList, TakesATapWhereTheMaskShowsARowAndRefusesOneWhereItHidesIt) {
  MakeList();
  struct Case {
    Vec2 point;
    std::string clicked;
  };
  const Case cases[] = {
      {{0, 150}, "row 0"}, {{0, -150}, "row 3"}, {{190, -195}, "row 3"},  // inside, to its corner
      {{0, -250}, ""},     {{0, -650}, ""},      {{0, -205}, ""},         // rows below the mask's edge
      {{-190, -250}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ClickedAt(c.point), c.clicked) << c.point.x << ", " << c.point.y;
}

TEST_F(MaskedList, ARowScrolledIntoTheMaskTakesTapsAndOneScrolledOutNoLonger) {
  ScrollView& view = MakeList();
  view.content->SetAnchoredPosition({0, 2 * kRow});  // two rows up
  RunFrames(1);
  EXPECT_EQ(ClickedAt({0, 150}), "row 2");
  EXPECT_EQ(ClickedAt({0, -150}), "row 5");
  EXPECT_EQ(ClickedAt({0, 250}), "");  // row 1, now above the mask
  EXPECT_EQ(ClickedAt({0, -250}), "");
}

class WheelPager : public InputTest {};

TEST_F(WheelPager, EachNotchTurnsOnePageAndTheEndsHold) {
  ScrollSnapView& pager = NewPager(kViewport, 4, 1);
  RunFrames(1);
  ASSERT_EQ(pager.CurrentPage(), 1);

  struct Step {
    float notches;
    int page;
  };
  const Step steps[] = {{-1, 2}, {-1, 3}, {-1, 3}, {1, 2}, {1, 1}, {1, 0}, {1, 0}};
  for (const Step& step : steps) {
    Wheel({0, 0}, step.notches);
    RunFrames(60);
    EXPECT_EQ(pager.CurrentPage(), step.page) << step.notches;
    EXPECT_NEAR(pager.NormalizedPosition().x, step.page / 3.0f, 1e-3f);
  }

  // Notches that come faster than the pages turn still count one page each.
  Wheel({0, 0}, -1);
  Wheel({0, 0}, -1);
  RunFrames(60);
  EXPECT_EQ(pager.CurrentPage(), 2);
}

}  // namespace
}  // namespace tavik
