/*
 * Follows texture pages through their life in the renderer: made when first drawn, dropped once a
 * later scene has settled without drawing them, or prepared ahead of use and let go of when that
 * was in vain. CountedPage counts these events, and the fixture switches between two scenes that
 * draw such pages. Stepping the world and capturing a picture are separate here: world frames let
 * a scene settle, but uploads, preparations and drops are seen after a capture. A last test
 * compares the pixels of a prepared page with those of one read while drawing.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/world_fixture.h"
#include "platform/desktop/offscreen_window.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

/// A page that counts how often the GPU's copy of it is made, and how often it is prepared and let go of.
class CountedPage : public PictureTexture {
 public:
  CountedPage() : PictureTexture(Picture({16, 16})) {}

  void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) override {
    // An empty copy means that the page is new to the GPU or was dropped; an upload into an
    // existing copy is not counted.
    if (!copy) ++made;
    PictureTexture::Upload(gpu, density, copy);
  }

  // Counts without calling the base class, so these tests do no real preparation.
  void Prepare(float /*density*/) override { ++prepared; }
  void ForgetPrepared() override { ++forgotten; }

  int made = 0;
  int prepared = 0;
  int forgotten = 0;
};

/// Two scenes, each drawing its own page and one that both share. The camera is kept across loads.
class SceneTexturesTest : public WorldTest {
 protected:
  SceneTexturesTest() {
    Camera& camera = world.KeptRoot().AddChild("camera").Add<Camera>();
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    for (const char* scene : {"first", "second"}) {
      // The builder runs at each load, and the map creates a page at its first lookup. Later loads
      // find the same page with its counts.
      world.RegisterScene(scene, [this, scene](Node& root) {
        root.AddChild("own").Add<SpriteRenderer>(SpriteOf(pages[scene]), 1.0f);
        root.AddChild("shared").Add<SpriteRenderer>(SpriteOf(pages["shared"]), 1.0f);
      });
    }
  }

  const Sprite* SpriteOf(CountedPage& page) {
    // Sprite renderers keep this pointer, and a deque leaves its elements in place when it grows
    // at the end.
    return &sprites.emplace_back(Sprite{.texture = &page, .uv = {{0, 0}, {1, 1}}, .size = Vec2(100)});
  }

  /// Loads a scene, shows it for a while, and draws it.
  void Show(const std::string& scene, float seconds) {
    world.LoadSceneNow(scene);
    // Runs 60 frames for each second, so 0.1 gives 6, too few for the scene to settle.
    RunFrames(static_cast<int>(seconds * 60));
    renderer.Capture();
  }

  std::map<std::string, CountedPage> pages;
  std::deque<Sprite> sprites;
  OffscreenWindow window{{200, 320}};
  // Declared after the window and the pages, so it is destroyed before them.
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

TEST_F(SceneTexturesTest, APageThatTheNewSceneDrewAsItOpenedStaysThoughHiddenWhenItSettles) {
  Show("first", 1);
  Show("second", 0.1f);
  Node& own = *world.SceneRoot().Find("own");
  own.SetActive(false);
  RunFrames(60);
  // This capture could drop the page, as the scene has settled and does not draw it now. Its
  // having been drawn earlier in the same scene is what keeps it.
  renderer.Capture();  // settled, with the page hidden
  own.SetActive(true);
  renderer.Capture();
  EXPECT_EQ(pages["second"].made, 1) << "made again when it showed once more";
}

TEST_F(SceneTexturesTest, APageAskedForIsPreparedAtTheNextFrameUnlessItHasACopy) {
  Show("first", 1);
  PrepareTexture(pages["second"]);
  // Needs no preparation, since the first scene's capture has already made its copy.
  PrepareTexture(pages["first"]);  // drawn already
  EXPECT_EQ(pages["second"].prepared, 0) << "before the next frame";
  renderer.Capture();
  EXPECT_EQ(pages["second"].prepared, 1);
  EXPECT_EQ(pages["first"].prepared, 0);

  Show("second", 1);
  EXPECT_EQ(pages["second"].made, 1);
  RunFrames(6 * 60);
  renderer.Capture();
  EXPECT_EQ(pages["second"].forgotten, 0) << "drawn, so what it was prepared with was used";
}

TEST_F(SceneTexturesTest, APreparedPageThatIsNotDrawnLetsGoOfItsPreparationAfterFiveSeconds) {
  Show("first", 1);
  PrepareTexture(pages["second"]);
  // The world stands still here, so the five seconds are counted in captures: 240 make four
  // seconds, and 90 more pass the limit.
  for (int frame = 0; frame < 4 * 60; ++frame) renderer.Capture();
  EXPECT_EQ(pages["second"].forgotten, 0);
  for (int frame = 0; frame < 90; ++frame) renderer.Capture();
  EXPECT_EQ(pages["second"].forgotten, 1);
  EXPECT_EQ(pages["second"].made, 0);
}

TEST_F(SceneTexturesTest, APreparationThatTheLeftSceneAskedForGoesOnceTheNextSceneSettles) {
  Show("first", 1);
  PrepareTexture(pages["second"]);
  renderer.Capture();
  // Loading the same scene again counts as leaving it.
  world.LoadSceneNow("first");
  renderer.Capture();
  EXPECT_EQ(pages["second"].forgotten, 0) << "not settled yet";
  RunFrames(60);
  renderer.Capture();
  EXPECT_EQ(pages["second"].forgotten, 1);
}

/// A sprite of the shipped pictures drawn over the whole screen, by a renderer of its own.
class PreparedPageTest : public EngineTest {
 protected:
  PreparedPageTest() {
    Camera& camera = NewNode("camera").Add<Camera>();
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    speaker.Add<SpriteRenderer>(sprite, sprite->size.y / kScreenSize.y);
  }

  const Sprite* sprite = Sprites::Get("characters/otto_happy");
  Node& speaker = NewNode("speaker");
};

TEST_F(PreparedPageTest, APreparedPageDrawsWhatAPageReadInItsFrameDraws) {
  Renderer prepared(platform.window);
  // Hidden, so that the first capture can start the preparation without drawing the page.
  speaker.SetActive(false);
  PrepareTexture(*sprite->texture);
  prepared.Capture();  // the preparation starts
  speaker.SetActive(true);
  const Picture fromPreparation = prepared.Capture();

  Renderer reading(platform.window);
  const Picture fromFile = reading.Capture();
  ASSERT_EQ(fromPreparation.size, fromFile.size);
  EXPECT_TRUE(fromPreparation.pixels == fromFile.pixels);
  // Two blank pictures would be equal as well.
  EXPECT_NE(fromFile.At(fromFile.size.width / 2, fromFile.size.height / 2).a, 0) << "the speaker is drawn";
}

}  // namespace
}  // namespace tavik
