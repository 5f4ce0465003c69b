// The decorations that breathe, swing, drift, blink and cycle frames.

#include <gmock/gmock.h>

#include <functional>

#include "levelflow/older/scene_widgets.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

// Seconds per frame at 60 frames a second. It turns a sample's index into a time and serves as the
// tolerance for events that fall between two frames.
constexpr double kFrame = 1.0 / 60;

class Decorations : public EngineTest {
 protected:
  /// Every value that `value` takes over `seconds`, a frame apart.
  std::vector<float> Samples(const std::function<float()>& value, double seconds) {
    // The first sample is taken before any frame runs, so sample i lies i frames after the start.
    std::vector<float> samples{value()};
    for (double t = 0; t < seconds; t += kFrame) {
      RunFrames(1);
      samples.push_back(value());
    }
    return samples;
  }
};

// Each goes from where it rests to its far end and back, and again: so it passes its rest at least twice
// after leaving it, and never goes beyond either end.
TEST_F(Decorations, EachGoesToItsFarEndAndBackForever) {
  struct Case {
    const char* name;
    // The returned reader refers to the node or its component, so it may be called only while that
    // node exists.
    std::function<std::function<float()>(Node&)> make;  // adds the decoration, returns what moves
    float rest;
    float lowest, highest;  // where it may go
  };
  const Case cases[] = {
      {"a sun fades out and in",
       [](Node& node) {
         Image& image = node.Add<Image>();
         node.Add<SunAni>();
         return [&image] { return image.color.a; };
       },
       1, 0, 1},
      {"a leaf swings by its angle",
       [](Node& node) {
         node.Add<LeafAni>().rotate = {0, 0, 12};
         return [&node] { return node.LocalAngles().z; };
       },
       0, 0, 12},
      {"a button breathes to its scale",
       [](Node& node) {
         auto& breath = node.Add<ButtonAni>();
         breath.targetScale = {1.2f, 1.2f, 1};
         breath.time = 0.5f;
         return [&node] { return node.LocalScale().x; };
       },
       1, 1, 1.2f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node& node = NewNode(each.name);
    node.SetActive(false);  // made whole before it wakes, as a scene is
    const std::function<float()> value = each.make(node);
    node.SetActive(true);
    // The time has to cover two full trips of the slowest case, or the count of returns below
    // falls short.
    const std::vector<float> samples = Samples(value, 8.5);
    const auto [least, most] = std::ranges::minmax(samples);
    EXPECT_GE(least, each.lowest - 1e-3f);
    EXPECT_LE(most, each.highest + 1e-3f);
    // Takes the extreme on the side with the longer way from rest. The sun rests at 1 between 0
    // and 1, so its far end is the least sample; the leaf rests at 0 below 12, so its far end is
    // the greatest.
    const float far = std::abs(each.highest - each.rest) > std::abs(each.lowest - each.rest) ? most : least;
    // The turning point can fall between two frames, so the far end need only be reached within
    // 0.02.
    EXPECT_NEAR(far, each.rest == each.lowest ? each.highest : each.lowest, 0.02f);

    int returns = 0;
    bool away = false;
    for (const float sample : samples) {
      // At rest means within 2% of the whole way: 0.24 degrees for a leaf that swings by 12.
      const bool atRest = std::abs(sample - each.rest) < 0.02f * std::abs(far - each.rest);
      if (!atRest) away = true;
      // A return counts only after the value has been away, so neither the samples before it first
      // moves nor several frames in a row near rest are counted as more returns.
      if (atRest && away) {
        ++returns;
        away = false;
      }
    }
    EXPECT_GE(returns, 2) << least << " to " << most;
  }
}

TEST_F(Decorations, CloudsDriftByAWholeNumberUnderTenAndComeBack) {
  // Eight clouds, because each has a drift of its own and the test can check only the range, not
  // one fixed value.
  std::vector<Ref<Node>> clouds;
  for (int cloud = 0; cloud < 8; ++cloud) {
    Node& node = NewNode("Cloud");
    node.SetLocalPosition({0, 100, 0});
    node.Add<CloudAni>();
    clouds.emplace_back(node);
  }
  // Both start from the resting height of 100, so a side that a cloud never visits stays at
  // exactly 100.
  std::vector<float> least(clouds.size(), 100), most(clouds.size(), 100);
  std::vector<int> backs(clouds.size(), 0);
  std::vector<bool> away(clouds.size(), false);
  for (double t = 0; t < 8.5; t += kFrame) {
    RunFrames(1);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
      const float y = clouds[i]->LocalPosition().y;
      // Away begins beyond 0.5 and back within 0.05. The gap between the two keeps one slow pass
      // near rest from counting twice.
      if (std::abs(y - 100) > 0.5f) away[i] = true;
      if (std::abs(y - 100) < 0.05f && away[i]) {
        ++backs[i];
        away[i] = false;
      }
      least[i] = std::min(least[i], y);
      most[i] = std::max(most[i], y);
    }
  }
  int moved = 0;
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    SCOPED_TRACE(i);
    // The signed drift: a cloud that got up to 107 gives 7, one that went down to 93 gives -7, and
    // one that stood still gives 0.
    const float by = most[i] > 100 ? most[i] - 100 : least[i] - 100;
    EXPECT_TRUE(least[i] == 100 || most[i] == 100) << "one way only";
    // The drift may be any whole number from -10 to 9, with a little room for rounding.
    EXPECT_GE(by, -10.001f);
    EXPECT_LE(by, 9.001f);
    EXPECT_NEAR(by, std::round(by), 0.01f);
    if (by != 0) {
      ++moved;
      EXPECT_GE(backs[i], 1) << "and back";
    }
  }
  // A drift of 0 is allowed, so up to two of the eight may stand still.
  EXPECT_GE(moved, 6);
}

TEST_F(Decorations, ASunTakesASizeOfItsOwnBetweenHalfAndWhole) {
  for (int sun = 0; sun < 8; ++sun) {
    Node& node = NewNode("Sun");
    node.Add<Image>();
    node.Add<SunAni>();
    RunFrames(1);
    const Vec3 scale = node.LocalScale();
    EXPECT_GE(scale.x, 0.5f);
    EXPECT_LE(scale.x, 1);
    EXPECT_EQ(scale, Vec3(scale.x)) << "the same on every axis";
  }
}

TEST_F(Decorations, AnEyeOpensWhiteAndShutsAndOpensInTurnEachInterval) {
  Node& node = NewNode("Eye");
  Image& image = node.Add<Image>();
  // Neither white nor opaque, so that the check after the first frame proves the eye set the
  // colour itself.
  image.color = Color{0.2f, 0.4f, 0.6f, 0.5f};
  auto& eye = node.Add<EyeAni>();
  eye.aniTime = 0.1f;
  eye.interval = 1.5f;
  RunFrames(1);
  EXPECT_EQ(image.color, Color(1, 1, 1, 1));

  // Each blink flips the eye within a second of its wait, and the next waits for the interval first.
  const std::vector<float> alphas = Samples([&image] { return image.color.a; }, 10);
  std::vector<double> flips;
  std::vector<bool> opened;
  for (std::size_t i = 1; i < alphas.size(); ++i) {
    // A flip is a crossing of one half between two neighbouring samples, so a fade spread over
    // several frames still counts once.
    if ((alphas[i - 1] > 0.5f) == (alphas[i] > 0.5f)) continue;
    flips.push_back(static_cast<double>(i) * kFrame);
    opened.push_back(alphas[i] > 0.5f);
  }
  ASSERT_GE(flips.size(), 4u);
  // The first blink has no interval before it: at most one second of waiting, the 0.1 of the fade
  // and one frame.
  EXPECT_LE(flips[0], 1 + eye.aniTime + kFrame);
  for (std::size_t i = 1; i < flips.size(); ++i) {
    // With an interval of 1.5, flips lie between 1.5 and 2.5 seconds apart, give or take a frame.
    EXPECT_GE(flips[i] - flips[i - 1], eye.interval - kFrame) << i;
    EXPECT_LE(flips[i] - flips[i - 1], eye.interval + 1 + kFrame) << i;
    EXPECT_NE(opened[i], opened[i - 1]) << "it shuts, then opens, in turn";
  }
  // The eye starts open, so the first flip has to shut it.
  EXPECT_FALSE(opened[0]);

  node.SetActive(false);
  const float alpha = image.color.a;
  // Longer than the 2.5 seconds that can separate two flips, so a blink that went on while hidden
  // would have begun by now.
  Wait(3);
  EXPECT_EQ(image.color.a, alpha) << "a hidden eye does not blink";
}

TEST_F(Decorations, FramesFollowOneAnotherOnAnImageAndStartOver) {
  // The sprites are blank and told apart by address alone. The cycle stores pointers to them, so
  // the array must outlive its use.
  std::array<Sprite, 3> frames{};
  Node& node = NewNode("Flame");
  node.SetActive(false);
  Image& image = node.Add<Image>();
  auto& cycle = node.Add<ImageAni>();
  for (const Sprite& each : frames) cycle.sprite.push_back(&each);
  cycle.time = 0.25f;
  node.SetActive(true);
  RunFrames(1);
  std::vector<const Sprite*> shown;
  // Four steps over three frames, so that the last one shows the start over.
  for (int step = 0; step < 4; ++step) {
    shown.push_back(image.sprite);
    Wait(cycle.time);
  }
  EXPECT_THAT(shown, testing::ElementsAre(&frames[0], &frames[1], &frames[2], &frames[0]));
}

}  // namespace
}  // namespace tavik
