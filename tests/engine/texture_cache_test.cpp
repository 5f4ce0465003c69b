#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world_fixture.h"
#include "platform/desktop/offscreen_window.h"

namespace tavik {
namespace {

/// A page that counts how often the GPU's copy of it is made.
class CountedPage : public PictureTexture {
 public:
  CountedPage() : PictureTexture(Picture({16, 16})) {}

  void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) override {
    if (!copy) ++made;
    PictureTexture::Upload(gpu, density, copy);
  }

  int made = 0;
};

/// Two scenes, each drawing its own page and one that both share. The camera is kept across loads.
class SceneTexturesTest : public WorldTest {
 protected:
  SceneTexturesTest() {
    Camera& camera = world.KeptRoot().AddChild("camera").Add<Camera>();
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    for (const char* scene : {"first", "second"}) {
      world.RegisterScene(scene, [this, scene](Node& root) {
        root.AddChild("own").Add<SpriteRenderer>(SpriteOf(pages[scene]), 1.0f);
        root.AddChild("shared").Add<SpriteRenderer>(SpriteOf(pages["shared"]), 1.0f);
      });
    }
  }

  const Sprite* SpriteOf(CountedPage& page) {
    return &sprites.emplace_back(Sprite{.texture = &page, .uv = {{0, 0}, {1, 1}}, .size = Vec2(100)});
  }

  /// Loads a scene, shows it for a while, and draws it.
  void Show(const std::string& scene, float seconds) {
    world.LoadSceneNow(scene);
    RunFrames(static_cast<int>(seconds * 60));
    renderer.Capture();
  }

  std::map<std::string, CountedPage> pages;
  std::deque<Sprite> sprites;
  OffscreenWindow window{{200, 320}};
  Renderer renderer{window};
};

TEST_F(SceneTexturesTest, APageThatOnlyALeftSceneDrewIsMadeAgainWhenItIsNextDrawn) {
  Show("first", 1);
  Show("second", 1);
  Show("first", 1);
  EXPECT_EQ(pages["first"].made, 2) << "dropped while the second scene was shown";
  EXPECT_EQ(pages["second"].made, 1);
  EXPECT_EQ(pages["shared"].made, 1) << "drawn by every scene, so never dropped";
}

TEST_F(SceneTexturesTest, PagesStayWhileANewSceneHasNotSettled) {
  Show("first", 1);
  Show("second", 0.1f);
  Show("first", 1);
  EXPECT_EQ(pages["first"].made, 1);
}

}  // namespace
}  // namespace tavik
