// Typing as the driver and the window deliver it: through the simulated device and the engine's frame.

#include "engine/ui/text_field.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using TypingOnTheDevice = EngineTest;

TEST_F(TypingOnTheDevice, ReachesTheFocusedFieldOnlyAndOpensTheWindowsTextInput) {
  Camera& camera = NewNode("camera").Add<Camera>();
  camera.isMain = true;
  camera.halfHeight = kScreenSize.y / 2;
  Canvas& canvas = NewNode("canvas").Add<Canvas>();
  canvas.SetCamera(camera);
  Node& node = canvas.node().AddChild("field");
  node.SetSize({400, 80});
  node.Add<Image>();
  TextField& field = node.Add<TextField>();
  field.text = node.AddChild("text").Add<Text>();

  Type("lost");
  Tap({360, 640});
  EXPECT_TRUE(platform.window.TakesText());
  Type("Ada ");
  Type("Byron");
  PressKey(Key::Backspace);
  EXPECT_EQ(field.Value(), "Ada Byro");

  Back();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(platform.window.TakesText());
  EXPECT_FALSE(Input::KeyDown(Key::Back));  // The field took the back key for itself.
}

}  // namespace
}  // namespace tavik
