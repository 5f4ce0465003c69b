/*
 * Skeletons are parsed from small JSON texts, posed at chosen times, queued in an animation state
 * and finally drawn. Parsing gives the shared data, Pose::Of samples one animation of it at a
 * time, and Skeleton turns a pose into bone positions; AnimationState picks the time and mixes
 * neighbouring animations, and SkeletonAnimation drives it all from a node. The early tests need
 * no engine, since they hand the parser their own sprite lookup, while the last ones run in the
 * engine and look at pixels.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/drawing_fixture.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The parser is handed the address of this square, so it has to outlive the data made from it.
const Sprite kSquare{.name = "square", .size = Vec2(10)};

// An arm of two bones on a root, and a hand that shows one of two pictures.
const json kArm = json::parse(R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10},
            {"name": "hand", "parent": "arm", "x": 10, "scaleX": 2}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "open", "color": "ff000080",
             "attachments": {"open": {"sprite": "square"}, "fist": {"sprite": "square", "rotation": 45}}}],
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
                       "hand": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                                              {"time": 0.5, "x": 0, "y": 4}]}},
             "slots": {"hand": {"attachment": [{"time": 0.5, "name": "fist"}, {"time": 0.75, "name": null}],
                                "color": [{"time": 0, "color": "ff000000"}, {"time": 1, "color": "ffffffff"}]}}},
    "rest": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -90}, {"time": 2, "angle": -90}]}}}
  }
})");

// Any sprite name but "square" yields null, which the parser reports as an error.
SkeletonData ParseArm(const json& file = kArm) {
  return SkeletonData::Parse(file, "arm",
                             [](std::string_view name) { return name == "square" ? &kSquare : nullptr; });
}

TEST(Skeletons, ChainTheirBonesAndFollowTheirKeys) {
  const SkeletonData data = ParseArm();
  const AnimationData& wave = *data.FindAnimation("wave");
  EXPECT_EQ(wave.duration, 1);

  Skeleton skeleton(std::make_shared<SkeletonData>(data));
  // No animation is applied yet: the two offsets of 10 along the chain add up to 20.
  EXPECT_NEAR_POINT(skeleton.BonePosition("hand"), Vec2(20, 0));
  EXPECT_NEAR(skeleton.CurrentPose().slots[0].color.a, 128.0f / 255, 1e-6f);

  // Half way, the arm has turned 45 degrees and the hand's key has added (0, 4) to its own offset
  // of (10, 0). The arm then rotates (10, 4) as a whole, which gives the sums below.
  skeleton.SetPose(Pose::Of(data, wave, 0.5f));
  const float half = std::sqrt(0.5f);
  EXPECT_NEAR_POINT(skeleton.BonePosition("arm"), Vec2(10, 0));
  EXPECT_NEAR_POINT(skeleton.BonePosition("hand"), Vec2(10 + 10 * half - 4 * half, 10 * half + 4 * half));
  // A key counts from its own time on, so at 0.5 the fist already shows; at 0.3, before the first
  // key, the slot keeps the attachment it was set up with.
  EXPECT_EQ(data.slots[0].attachments[skeleton.CurrentPose().slots[0].attachment].name, "fist");
  EXPECT_EQ(data.slots[0].attachments[Pose::Of(data, wave, 0.3f).slots[0].attachment].name, "open");
  EXPECT_NEAR(skeleton.CurrentPose().slots[0].color.g, 0.5f, 1e-6f);

  EXPECT_NEAR_POINT(Vec2(Pose::Of(data, wave, 0.49f).bones[2].position), Vec2(10, 0));  // Stepped.
  // The key with a null name at 0.75 empties the slot, and -1 stands for no picture.
  EXPECT_EQ(Pose::Of(data, wave, 0.8f).slots[0].attachment, -1);
}

TEST(Skeletons, RefuseADamagedFileByNamingWhatIsWrong) {
  // Each case damages one value in a copy of the good file, so the error can only come from that
  // value. A path whose last member is missing, such as the leg, is added.
  const auto with = [](const char* pointer, json value) {
    json file = kArm;
    file[json::json_pointer(pointer)] = std::move(value);
    return file;
  };
  const std::pair<json, std::string> cases[] = {
      {with("/bones/1/parent", "hand"), "comes before its parent"},
      {with("/bones/2/parent", nullptr), "is not text"},
      {with("/slots/0/attachments/open/sprite", "nothing"), "no sprite nothing"},
      {with("/slots/0/color", "red"), "eight hex digits"},
      {with("/animations/wave/bones/arm/rotate/1/time", -1), "back in time"},
      {with("/animations/wave/bones/leg", json::object()), "no bone leg"},
      {with("/animations/wave/slots/hand/attachment/0/name", "glove"), "no attachment glove"},
      {with("/animations/wave/bones/arm/rotate/0/curve", "bezier"), "no curve"},
  };
  for (const auto& [file, words] : cases) {
    // The message has to name the skeleton as well as the fault.
    EXPECT_THAT([&] { ParseArm(file); }, ThrowsMessage<AssetError>(AllOf(HasSubstr("arm"), HasSubstr(words))))
        << words;
  }
}

TEST(Skeletons, QueueAfterTheCurrentOneLoopOrNotAndMixBriefly) {
  const SkeletonData data = ParseArm();
  AnimationState state;
  state.mixDuration = 0.2f;
  state.SetAnimation(*data.FindAnimation("wave"), false);
  state.AddAnimation(*data.FindAnimation("rest"), true);
  // The delay of 1.5 starts this one 1.5 s into the rest; the entry before it has none and waits
  // for the wave to end.
  state.AddAnimation(*data.FindAnimation("wave"), true, 1.5f);

  EXPECT_TRUE(state.Update(0.9f).empty());
  EXPECT_EQ(state.Current()->animation->name, "wave");
  // 0.9 and 0.2 make 1.1, so the wave of 1 s ends here and the 0.1 left over is carried into the
  // rest.
  EXPECT_EQ(state.Update(0.2f), std::vector<std::string>{"wave"});
  EXPECT_EQ(state.Current()->animation->name, "rest");
  EXPECT_NEAR(state.Current()->time, 0.1f, 1e-5f);

  // Half way through the mix the arm stands half way between the end of the wave and the rest.
  const float mixed = state.CurrentPose(data).bones[1].rotation;
  EXPECT_NEAR(mixed, std::lerp(90.0f, -90.0f, 0.5f), 1e-3f);
  // The mix has now run 0.25 s, past its 0.2, so only the rest is left in the pose.
  state.Update(0.15f);
  EXPECT_NEAR(state.CurrentPose(data).bones[1].rotation, -90, 1e-3f);

  state.timeScale = 2;
  // That brings the rest to 1.55 s, so the wave is already 0.05 s in.
  state.Update(0.65f);  // 1.3 s more of the rest, whose next begins 1.5 s into it.
  EXPECT_EQ(state.Current()->animation->name, "wave");
  EXPECT_TRUE(state.Current()->loop);
  // Time still runs double: 2 s more take the wave from 0.05 to 2.05, past its end at 1 and again
  // at 2.
  EXPECT_EQ(state.Update(1).size(), 2u);  // A looping one ends a round every time.

  state.SetAnimation(*data.FindAnimation("rest"), false);
  EXPECT_TRUE(state.Queue().empty());
}

using TestSkeleton = EngineTest;

TEST_F(TestSkeleton, LoadsOnceWithTheSpritesOfTheArtAndPlaysInGameTime) {
  const auto data = SkeletonData::Load("skeletons/test_bird");
  // Names are matched without regard to case, and a second load returns the same shared data.
  EXPECT_EQ(SkeletonData::Load("SKELETONS/test_bird"), data);
  for (const char* name : {"stand", "walk", "peck", "flap"}) EXPECT_TRUE(data->FindAnimation(name)) << name;

  SkeletonAnimation& bird = NewNode("bird").Add<SkeletonAnimation>(data, 1.0f);
  std::vector<std::string> ended;
  bird.onComplete.Connect([&](const std::string& name) { ended.push_back(name); });
  EXPECT_TRUE(bird.SetAnimation(0, "peck", false));
  EXPECT_TRUE(bird.AddAnimation(0, "walk", true));
  // An unknown animation and a track other than 0 are both refused, and neither disturbs the peck
  // or the walk queued after it.
  EXPECT_FALSE(bird.SetAnimation(0, "moonwalk", true));
  EXPECT_FALSE(bird.SetAnimation(1, "walk", true));
  bird.state.timeScale = 0.5f;
  // At half speed 0.9 s is 0.45 s of the peck, and 1.1 s is 0.55 s; it ends between the two.
  Wait(0.9);
  EXPECT_EQ(bird.state.Current()->animation->name, "peck");
  Wait(0.2);
  EXPECT_EQ(ended, std::vector<std::string>{"peck"});
  EXPECT_EQ(bird.state.Current()->animation->name, "walk");

  const Rect bounds = bird.LocalBounds();
  EXPECT_NEAR(bounds.min.y, 0, 3);  // It stands on its feet.
  EXPECT_GT(bounds.max.y, 150);
}

TEST_F(DrawingTest, ASkeletonIsDrawnInOneBatchAndMovesWithItsBones) {
  Sprite* white = NewSprite(kWhite);
  const json file = json::parse(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 60}],
    "slots": [{"name": "base", "bone": "root", "attachment": "a", "color": "ff0000ff", "attachments": {"a": {"sprite": "w"}}},
              {"name": "tip", "bone": "arm", "attachment": "a", "color": "00ff00ff", "attachments": {"a": {"sprite": "w"}}}],
    "animations": {"lift": {"bones": {"root": {"rotate": [{"time": 0, "angle": 90}]}}}}
  })");
  auto data = std::make_shared<SkeletonData>(
      SkeletonData::Parse(file, "test", [&](std::string_view) { return white; }));
  Node& node = NewNode("skeleton");
  // At half scale the arm stands at x = 30 instead of 60, so the tip covers 40 but stops short of
  // 60.
  node.SetLocalScale(0.5f);
  SkeletonAnimation& skeleton = node.Add<SkeletonAnimation>(data, 1.0f);

  Draw();
  EXPECT_THAT(At(-20, 0), Shows(kRed));
  EXPECT_THAT(At(40, 0), Shows(kGreen));  // The tip is drawn over the base.
  EXPECT_THAT(At(60, 0), Shows(kBlack));
  const int calls = renderer.DrawCalls();

  // A negative x scale mirrors the skeleton, so the tip that showed at 40 now shows at -40.
  node.SetLocalScale({-0.5f, 0.5f, 1});  // Facing the other way.
  Draw();
  EXPECT_THAT(At(-40, 0), Shows(kGreen));
  node.SetLocalScale(0.5f);

  // The single key holds the root at 90 degrees, which swings the arm from the right to straight
  // above the base.
  skeleton.SetAnimation(0, "lift", true);
  Draw();
  EXPECT_THAT(At(0, -20), Shows(kRed));
  EXPECT_THAT(At(0, 40), Shows(kGreen));
  EXPECT_THAT(At(40, 0), Shows(kBlack));

  node.Add<SpriteRenderer>(white, 1.0f).SetEnabled(false);
  // This skeleton sits at the centre as well, so it must be off before the points below are read.
  skeleton.SetEnabled(false);
  Draw();
  EXPECT_LT(renderer.DrawCalls(), calls);

  // Under a canvas it may take its place among the graphics, which then cover it in hierarchy order.
  Node& inCanvas = canvas.node().AddChild("animal");
  SkeletonAnimation& animal = inCanvas.Add<SkeletonAnimation>(data, 1.0f);
  // By sorting alone, layer 5 puts the animal over the image, so red shows first. In canvas order
  // the image, a later sibling, covers it at the centre, while the base still shows beside it at
  // -40.
  animal.sorting = {.layer = 5, .order = 0};
  AddImage(canvas.node(), kBlue, {20, 20});
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
  animal.inCanvasOrder = true;
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kBlue));
  EXPECT_THAT(At(-40, 0), Shows(kRed));
}

}  // namespace
}  // namespace tavik
