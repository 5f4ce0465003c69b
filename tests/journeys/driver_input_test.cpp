// The driver's input commands reach the game's controls through the same path as the window's events.

#include "core/ui/layers.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

class DriverInput : public JourneyTest {
 protected:
  /// A field and a list on a camera of their own, in front of whatever the game shows.
  void AddControls() {
    Node& root = world().KeptRoot().AddChild("controls");
    // A half height of half the screen makes one unit on this canvas one unit of the screen, so
    // the sizes and positions below convert straight into tap coordinates.
    Camera& camera = root.AddChild("camera").Add<Camera>();
    camera.depth = CameraDepth::kSystem + 1;
    camera.halfHeight = kScreenSize.y / 2;
    Canvas& canvas = root.AddChild("canvas").Add<Canvas>();
    canvas.SetCamera(camera);

    Node& fieldNode = canvas.node().AddChild("name");
    fieldNode.SetSize({400, 80});
    fieldNode.SetAnchoredPosition({0, 300});
    fieldNode.Add<Image>();
    field = &fieldNode.Add<TextField>();
    field->text = fieldNode.AddChild("text").Add<Text>();

    Node& viewport = canvas.node().AddChild("list");
    viewport.SetSize({400, 400});
    viewport.SetAnchoredPosition({0, -200});
    viewport.Add<Image>().raycastTarget = true;
    Node& content = viewport.AddChild("content");
    content.SetSize({400, 1600});
    list = &viewport.Add<ScrollView>();
    list->content = content;
    list->SetNormalizedPosition({0, 1});
  }

  World& world() { return engine().world(); }

  // Both stay null until AddControls has run; the nodes that it adds hold the controls themselves.
  TextField* field = nullptr;
  ScrollView* list = nullptr;
};

TEST_F(DriverInput, TypesIntoTheFocusedFieldAndTurnsTheWheelOverAList) {
  BootToHome();
  AddControls();

  EXPECT_EQ(Execute("type early")["error"], "no text field has the focus");
  // The field lies 300 above the centre. The canvas counts y upward and a tap counts it downward,
  // so with the centre at 640 the tap goes to 640 - 300 = 340.
  Do("tap 360 340");
  Do("type Tavik Solitaire");
  Do("key backspace");
  EXPECT_EQ(field->Value(), "Tavik Solitair");
  Do("key return");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Execute("key escape")["ok"]);

  Do("wheel 360 840 -2");
  // The content can move by 1600 - 400 = 1200, and position 1 is its top, so (1 - y) * 1200 is the
  // distance scrolled.
  EXPECT_NEAR((1 - list->NormalizedPosition().y) * 1200, 2 * list->wheelStep, 1e-2f);
  Do("drag 360 900 360 700 0.2");
  // The drag of 200 adds to the wheel's two steps: below 0.8 means more than 0.2 * 1200 = 240 in
  // all.
  EXPECT_LT(list->NormalizedPosition().y, 0.8f);
}

}  // namespace
}  // namespace tavik
