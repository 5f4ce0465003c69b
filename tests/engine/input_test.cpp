/*
 * Gestures are simulated at chosen points, and the callbacks that follow are compared, in order,
 * with a shared log. Dispatch lays a UI button over a large board collider, so the log tells which
 * of the two took a press. Rays leaves the UI out: it sets sprites with colliders at chosen depths
 * and sorting orders, then holds the raycast, the picker and a tap against the same expected
 * order. The log gathers across gestures, so a test clears it before it judges the next one.
 */
#include "engine/input/collider.h"
#include "engine/input/picker.h"
#include "engine/input_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavik {
namespace {

constexpr Vec2 kButtonAt{0, 100};

class Dispatch : public InputTest {
 protected:
  Dispatch() {
    Node& board = NewNode("board");
    board.Add<BoxCollider>(Vec2(600, 600));
    board.Add<PointerLog>(log);

    Node& panel = NewRect("button", {200, 100}, kButtonAt);
    panel.Add<Image>().raycastTarget = true;
    panel.Add<PointerLog>(log);
    button = &panel.Add<Button>();
    button->onClick.Connect(Note("clicked"));
  }

  Button* button = nullptr;
};

TEST_F(Dispatch, APressThatAControlTakesNeverReachesWhatIsBelow) {
  Tap(kButtonAt);
  EXPECT_EQ(log, (Log{"button down", "button up", "button click", "clicked"}));
  EXPECT_TRUE(Input::UiTookPress());

  log.clear();
  // The button spans y from 50 to 150, so this point misses it, yet it lies on the board, which
  // reaches 300 from the centre.
  Press({0, -200});
  EXPECT_TRUE(Input::BoardPointerDown());
  Release({0, -200});
  EXPECT_EQ(log, (Log{"board down", "board up", "board click"}));
}

TEST_F(Dispatch, AReleaseElsewhereIsNoClickAndAnUnresponsiveControlStillStopsThePress) {
  Press(kButtonAt);
  // The up still goes to the button that took the press, not to the board now under the pointer.
  Release({0, -200});
  EXPECT_EQ(log, (Log{"button down", "button up"}));

  log.clear();
  // This silences only onClick; the PointerLog on the same node still hears all three pointer
  // events.
  button->interactable = false;
  Tap(kButtonAt);
  EXPECT_EQ(log, (Log{"button down", "button up", "button click"}));
  EXPECT_FALSE(Input::BoardPointerDown());
}

TEST_F(Dispatch, AHeldButtonSinksOnTheScreenAndRisesWhenLetGo) {
  const Node& node = button->node();
  const float width = glm::distance(node.WorldCorners()[0], node.WorldCorners()[3]);

  Press(kButtonAt);
  const float held = glm::distance(node.WorldCorners()[0], node.WorldCorners()[3]);
  EXPECT_NEAR(held, width * button->pressedScale, 1e-3f);
  EXPECT_NEAR(node.LocalMatrix()[0].x, button->pressedScale, 1e-6f);
  EXPECT_EQ(node.LocalScale(), Vec3(1));  // What tweens see is untouched.

  Release(kButtonAt);
  EXPECT_NEAR(glm::distance(node.WorldCorners()[0], node.WorldCorners()[3]), width, 1e-3f);
}

TEST_F(Dispatch, ADragOverTheThresholdTakesThePressFromTheControlBelowIt) {
  Node& list = NewRect("list", {400, 400});
  list.Add<Image>().raycastTarget = true;
  list.Add<PointerLog>(log, true);
  Node& row = NewRect("row", {300, 60}, Vec2(0), &list);
  row.Add<Image>().raycastTarget = true;
  row.Add<PointerLog>(log);

  Drag(Vec2(0), {0, 5});
  // A move of 5 stays under the threshold and counts as a tap. With 120 the row gets its up first,
  // without a click, and the list then starts to drag.
  EXPECT_EQ(log, (Log{"row down", "row up", "row click"}));

  log.clear();
  Drag(Vec2(0), {0, 120});
  EXPECT_EQ(log, (Log{"row down", "row up", "list begin drag", "list drag", "list end drag"}));

  log.clear();
  Wheel(Vec2(0), 1);
  EXPECT_EQ(log, (Log{"list wheel"}));
}

class Rays : public InputTest {
 protected:
  Collider& AddCard(std::string name, Vec3 position, int order) {
    Node& node = NewNode(std::move(name));
    node.SetPosition(position);
    node.Add<SpriteRenderer>().sorting = {.layer = 0, .order = order};
    return node.Add<BoxCollider>(Vec2(100));
  }

  std::vector<std::string> HitsAt(Vec2 point) const {
    std::vector<std::string> names;
    // Callers count from the screen's centre, while Raycast counts from its corner.
    for (const RaycastHit& hit : Raycast(point + kScreenSize / 2.0f))
      names.push_back(hit.collider->node().name);
    return names;
  }
};

TEST_F(Rays, HitTheNearestFirstThenTheTopOneBySorting) {
  AddCard("low", {0, 0, 0}, 1);
  AddCard("high", {20, 0, 0}, 5);
  Collider& middle = AddCard("middle", {40, 0, 0}, 3);
  // The cards are 100 wide, so x = 30 lies on all three: low ends at 50, high starts at -30 and
  // middle at -10.
  EXPECT_EQ(HitsAt({30, 0}), (std::vector<std::string>{"high", "middle", "low"}));

  // Depth outranks sorting: the smaller z wins in spite of the lowest order.
  AddCard("near", {0, 0, -1}, -10);
  EXPECT_EQ(HitsAt({30, 0}).front(), "near");

  middle.SetEnabled(false);
  EXPECT_EQ(HitsAt({30, 0}), (std::vector<std::string>{"near", "high", "low"}));
  EXPECT_EQ(HitsAt({300, 0}), std::vector<std::string>{});
}

TEST_F(Rays, ThePickerTakesTheFirstHitEvenAmongCardsAlike) {
  // Two alike at the same depth and sorting: the later lies on top.
  AddCard("first twin", {0, 0, 0}, 2);
  AddCard("second twin", {10, 0, 0}, 2);
  AddCard("below", {30, 0, 0}, 1);
  AddCard("nearer", {60, 0, -1}, 0);
  const Picker picker;
  // -45 lies on the first twin alone, 105 on the nearer card alone and 300 on none; at the others
  // two or three cards overlap.
  for (const Vec2 point : {Vec2(5, 0), Vec2(-45, 0), Vec2(55, 0), Vec2(75, 0), Vec2(105, 0), Vec2(300, 0)}) {
    const std::vector<std::string> hits = HitsAt(point);
    const Node* picked = picker.At(point + kScreenSize / 2.0f).node;
    EXPECT_EQ(picked ? picked->name : "", hits.empty() ? "" : hits.front()) << "at " << point.x;
  }
  EXPECT_EQ(HitsAt({5, 0}).front(), "second twin");
}

TEST_F(Rays, ATapOnACardReachesTheTopOneOnly) {
  AddCard("under", {0, 0, 0}, 1).node().Add<PointerLog>(log);
  AddCard("over", {10, 0, 0}, 2).node().Add<PointerLog>(log);
  Tap({5, 0});
  EXPECT_EQ(log, (Log{"over down", "over up", "over click"}));
}

}  // namespace
}  // namespace tavik
