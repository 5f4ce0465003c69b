// Drawing only what changed shows, frame for frame, the pictures of drawing every frame whole. The same run
// is drawn both ways after every frame, by one renderer, and the two pictures are compared pixel for pixel.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/render/renderer.h"
#include "support/play_journey.h"

namespace tavik {
namespace {

/// Smaller than the game's window, and wider than its screen, so that the letterbox shows beside it.
constexpr PixelSize kWindow{400, 640};

class ChangesDrawn : public PlayJourney {
 protected:
  ChangesDrawn() : PlayJourney(kWindow) {}

  void TearDown() override {
    EXPECT_GT(frames_, 0);
    EXPECT_EQ(differing_, 0) << "of " << frames_ << " frames; the first at frame " << firstDiffering_
                             << ", in " << where_;
  }

  /// Boots the game, and from then on draws and compares before every frame: that is, the picture of the
  /// frame before.
  void BootAndCompare() {
    Boot();
    engine().frameStarted.Connect([this] { Compare(); });
  }

  void Compare() {
    renderer_.SetRedraw(Renderer::Redraw::Changes);
    const auto area = renderer_.Draw();
    if (!area) ++undrawn_;
    const Picture changes = renderer_.Shown();
    renderer_.SetRedraw(Renderer::Redraw::Whole);
    renderer_.Draw();
    const Picture whole = renderer_.Shown();

    ++frames_;
    if (changes.pixels == whole.pixels) return;
    if (differing_++ == 0) {
      firstDiffering_ = frames_;
      where_ = DifferingArea(changes, whole);
      if (area)
        where_ += fmt::format(" (drawn: x {} y {} w {} h {})", area->x, area->y, area->width, area->height);
    }
  }

  /// The box around the pixels that differ, as text.
  static std::string DifferingArea(const Picture& a, const Picture& b) {
    PixelRect box{a.size.width, a.size.height, 0, 0};
    int right = 0, bottom = 0, count = 0, most = 0;
    for (int y = 0; y < a.size.height; ++y) {
      for (int x = 0; x < a.size.width; ++x) {
        if (a.At(x, y) == b.At(x, y)) continue;
        ++count;
        most = std::max({most, std::abs(a.At(x, y).r - b.At(x, y).r), std::abs(a.At(x, y).g - b.At(x, y).g),
                         std::abs(a.At(x, y).b - b.At(x, y).b), std::abs(a.At(x, y).a - b.At(x, y).a)});
        box.x = std::min(box.x, x);
        box.y = std::min(box.y, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    return fmt::format("x {} to {}, y {} to {}: {} pixels, by {} at most", box.x, right, box.y, bottom, count,
                       most);
  }

  /// Taps through the story's lines on screen, if any.
  void ListenToTheLines() {
    const Node* story = World::Get().Find("/Canvas/Dialogue/Panel");
    for (int taps = 0; taps < 40 && story && story->IsActiveInHierarchy(); ++taps) {
      Tap({kWindow.width / 2.0f, kWindow.height / 2.0f});
      Wait(1);
    }
  }

  /// Runs frames until a share of them, at least, drew nothing: the still screens cost nothing.
  void ExpectUndrawnFramesWhileStill(double seconds) {
    const int before = undrawn_;
    const int framesBefore = frames_;
    Wait(seconds);
    EXPECT_GT(undrawn_ - before, (frames_ - framesBefore) / 2) << "while still";
  }

  int frames_ = 0;
  int undrawn_ = 0;
  int differing_ = 0;
  int firstDiffering_ = 0;
  std::string where_;
  Renderer renderer_{platform.window};
};

// The boot, the first visit's story, the deal of level 1 with its tutorial's dimming, its picks to the win,
// the win popup and the flights of its rewards, then level 2 with a tool.
TEST_F(ChangesDrawn, ALevelFromTheBootThroughItsTutorialPicksAndWinAndATool) {
  BootAndCompare();
  Wait(3);
  SkipStoryAndTutorials();

  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  Do("level 1");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  Wait(1);
  static const auto lines = ReadWinningLines();
  for (const std::string& tap : lines.at(1).taps) PlayTap(tap);
  EXPECT_TRUE(Board().at("gameOver"));
  Wait(8);

  Do("level 2");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
  Wait(4);  // the deal and its glow
  ExpectUndrawnFramesWhileStill(2);
  DataManager::ChangeToolCount(1, 2, "test");
  PlayTap("draw");
  TapOn("ToolBar/Tool1");
  Wait(2);
}

// A room item bought, with its effects; a popup growing in over the room, with the blur behind it; text in
// another script, whose glyphs are new.
TEST_F(ChangesDrawn, TheHomeWithAPurchaseAPopupAndNewGlyphs) {
  BootAndCompare();
  Wait(3);
  SkipStoryAndTutorials();

  Do("coins 5000");
  PlayerData::current.flowerCount = 20;
  BuyItem("flowers");
  Wait(3);
  ListenToTheLines();

  TapOn("Hud/Settings");
  Wait(1);
  SwitchLanguage("ru");
  Wait(1);
  TapOn("Window/Close");
  Wait(1);
}

// The farm with an animal bought, then the level map scrolled by drags.
TEST_F(ChangesDrawn, TheFarmAndTheMapScrolling) {
  BootAndCompare();
  Wait(3);
  SkipStoryAndTutorials();

  Do("pref StageLock8 1");
  Do("group Level");
  Wait(1);
  Do("coins 100");
  TapOn("LevelScene/Farm");
  Wait(1);
  TapOn("FeedScene/Tab0");
  TapOn("Animals/Animal0");
  Wait(1);
  TapOn("Window/Buy");
  Wait(2);

  Do("group Level");
  Wait(2);
  Drag({200, 200}, {200, 500}, 1);
  Wait(1.5);
  Drag({200, 500}, {200, 150}, 0.5);
  Wait(1.5);
}

}  // namespace
}  // namespace tavik
