/*
 * Checks the small components that dress a scene: victory lettering, theme background, camera
 * height, grass, sorting layers, sprite frames and places that depend on the language. Pure sizing
 * and angle rules are called as static functions; the rest run on nodes built in the test and take
 * effect once frames have run. The background and the language place read shared state, so a test
 * changes that state first and then raises the event that makes the component read it again.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "core/ui/layers.h"
#include "core/ui/ui_utility.h"
#include "engine/assets/prefs.h"
#include "engine/render/camera.h"
#include "levelflow/older/change_pos_by_language.h"
#include "levelflow/older/main_screen.h"
#include "levelflow/older/scene_widgets.h"
#include "levelflow/older/sorting_layers.h"
#include "levelflow/older/text_effect_victory.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, VictoryLettersRiseInAFanFromWhereTheyStand) {
  // The letters stand 5 degrees apart around 90, straight up: three take 85, 90 and 95, while two
  // begin at 87.5.
  EXPECT_FLOAT_EQ(TextEffectVictory::LiftAngle(0, 3), 85);
  EXPECT_FLOAT_EQ(TextEffectVictory::LiftAngle(1, 3), 90);
  EXPECT_FLOAT_EQ(TextEffectVictory::LiftAngle(2, 3), 95);
  EXPECT_FLOAT_EQ(TextEffectVictory::LiftAngle(0, 2), 87.5f);

  Node& lettering = NewNode("Victory");
  lettering.SetActive(false);  // made whole before it wakes, as a scene is
  // The scale of 2 shows that the lift is given in local units: a magnitude of 3 becomes 6 in the
  // world.
  lettering.SetLocalScale(2);
  auto& effect = lettering.Add<TextEffectVictory>();
  effect.liftMagnitude = 3;
  for (int i = 0; i < 3; ++i) {
    Node& letter = lettering.AddChild("Letter" + std::to_string(i));
    letter.SetLocalPosition(static_cast<float>(i) * 10, 0);
    // The renderer sits on a child of the letter, and the effect has to find it there.
    letter.AddChild("Sprite").Add<SpriteRenderer>();
    effect.characters.emplace_back(&letter);
  }
  lettering.SetActive(true);
  RunFrames(1);
  // One entry per letter is filled in once the lettering is awake; asserted here because the
  // entries are indexed below.
  ASSERT_EQ(effect.CharacterProps.size(), 3u);
  ASSERT_TRUE(effect.CharacterProps[0].spriteRenderer);

  // Taken before Play, since the rise is measured from where the letter stood.
  const Vec3 firstAt = effect.characters[0]->Position();
  effect.Play();
  EXPECT_FLOAT_EQ(effect.liftMagnitudeWorldSpace, 6);
  EXPECT_EQ(effect.characters[2]->LocalScale(), Vec3(0)) << "every letter starts from nothing";
  Wait(1.5);
  // 6 units at 85 degrees are about 0.52 to the side and 5.98 up.
  const Vec3 rise = effect.characters[0]->Position() - firstAt;
  EXPECT_NEAR(glm::length(rise), 6, 1e-3);
  EXPECT_GT(rise.x, 0) << "the first letter leans towards larger x";
  EXPECT_NEAR(std::atan2(rise.y, rise.x) * 180 / glm::pi<float>(), 85, 1e-2);
  // The middle letter rises at 90 degrees, so its x stays where it was.
  EXPECT_NEAR(effect.characters[1]->Position().x, lettering.ToWorld({10, 0, 0}).x, 1e-3);
  EXPECT_EQ(effect.characters[2]->LocalScale(), Vec3(1));

  // The first letter was placed at the local origin, so resting returns it to zero.
  effect.Rest();
  EXPECT_EQ(effect.characters[0]->LocalPosition(), Vec3(0)) << "a second play rises from the same places";

  effect.SetSortingLayer("Panel", 4);
  EXPECT_EQ(effect.CharacterProps[1].spriteRenderer->sorting, (Sorting{Layer::kPanel, 4}));
}

TEST_F(Widgets, TheThemeBackgroundFollowsEachChangeAndIsBlurredAsTheRemoteSays) {
  const Sprite themes[2]{{.name = "first", .size = {10, 20}}, {.name = "second", .size = {30, 40}}};
  // Chosen before the first frame, so the background starts with the entry at index 1 without any
  // event.
  PlayerData::current.collectionData.currentThemeSelected = 1;
  RemoteConfig::config_blur_theme = 0.004f;
  Node& background = NewNode("Background");
  auto& image = background.Add<Image>();
  auto& swap = background.Add<BgSwap>();
  swap.themeTable = {&themes[0], &themes[1]};
  RunFrames(1);
  EXPECT_EQ(image.sprite, &themes[1]);
  ASSERT_TRUE(image.material);
  EXPECT_EQ(image.material->shader, Shader::Blur);
  // The blur is applied along y alone, with the remote value as its step.
  EXPECT_EQ(image.material->texelSize, Vec2(0, 0.004f));

  PlayerData::current.collectionData.currentThemeSelected = 0;
  // The selection is only data; the picture changes when this event is raised, so the data has to
  // be written first.
  GlobalEvents().NotifyEvent(GlobalEventId::themeChange);
  EXPECT_EQ(image.sprite, &themes[0]);
  EXPECT_EQ(background.Size(), Vec2(10, 20));  // at its picture's own size
  // The setting is static and would otherwise still blur the background in tests that run later.
  RemoteConfig::config_blur_theme = 0;
}

TEST(SetSize, OnlyAScreenTallerThanSixteenByNineShowsMoreOfTheScene) {
  // 2400 / 1080 is 1.25 times 16 / 9, so the half height grows from 18 to 22.5. At 16:9 exactly,
  // or on any wider screen, it keeps the given value.
  EXPECT_FLOAT_EQ(SetSize::HalfHeightFor({1080, 2400}, 18), 22.5f);
  EXPECT_FLOAT_EQ(SetSize::HalfHeightFor({720, 1280}, 18), 18);
  EXPECT_FLOAT_EQ(SetSize::HalfHeightFor({1536, 2048}, 18), 18);
  EXPECT_FLOAT_EQ(SetSize::HalfHeightFor({2400, 1080}, 12), 12);
}

TEST(SetGrassScale, FollowsTheCanvasFromTheReferenceSize) {
  EXPECT_EQ(SetGrassScale::ScaleFor({720, 1280}, {1, 1, 1}), Vec3(1));
  // Twice the reference width doubles x from 0.5 to 1, the unchanged height keeps y at 2, and z
  // becomes 1 whatever it was.
  EXPECT_EQ(SetGrassScale::ScaleFor({1440, 1280}, {0.5f, 2, 3}), Vec3(1, 2, 1));
}

TEST_F(Widgets, TheGrassIsScaledByTheNearestCanvasAFewFramesAfterItStarts) {
  Node& canvas = NewNode("Canvas");
  canvas.Add<CanvasScaler>();
  // 1080 is 1.5 times the reference width of 720, and the height equals the reference, so only x
  // should grow.
  canvas.SetSize({1080, 1280});
  Node& grass = canvas.AddChild("Grass");
  grass.Add<SetGrassScale>();
  RunFrames(1);
  EXPECT_EQ(grass.LocalScale(), Vec3(1)) << "it waits for the canvas to take its size";
  Wait(0.1);
  EXPECT_EQ(grass.LocalScale(), Vec3(1.5f, 1, 1));
}

TEST_F(Widgets, LayersAreFoundByNameAndGivenToTheActiveChildren) {
  EXPECT_EQ(SortingLayers::Named("Effect"), Layer::kEffect);
  EXPECT_EQ(SortingLayers::Named("Background"), Layer::kBackground);
  // An unknown name gives the default layer instead of failing.
  EXPECT_EQ(SortingLayers::Named("Nowhere"), Layer::kDefault);

  Node& root = NewNode("Root");
  auto& own = root.Add<SpriteRenderer>();
  auto& shown = root.AddChild("Shown").Add<SpriteRenderer>();
  Node& hidden = root.AddChild("Hidden");
  auto& unseen = hidden.Add<SpriteRenderer>();
  // Hidden before the component first runs, so this renderer is passed over and keeps its default
  // sorting.
  hidden.SetActive(false);
  auto& layer = root.Add<SetLayer>();
  layer.layerName = "Tip";
  layer.sortingOrder = 7;
  RunFrames(1);
  EXPECT_EQ(own.sorting, (Sorting{Layer::kTip, 7}));
  EXPECT_EQ(shown.sorting, (Sorting{Layer::kTip, 7}));
  EXPECT_EQ(unseen.sorting, Sorting{});
}

TEST_F(Widgets, SpriteFramesCycleAndStopWhileHidden) {
  std::array<Sprite, 3> frames{};
  Node& node = NewNode("Sparkle");
  node.SetActive(false);
  auto& renderer = node.Add<SpriteRenderer>();
  auto& cycle = node.Add<SpriteAni>();
  for (const Sprite& each : frames) cycle.sprite.push_back(&each);
  cycle.time = 0.5f;
  node.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(renderer.sprite, &frames[0]);
  // Slightly more than one step of 0.5, so the checks fall just after a change and not on it. One
  // more second is two steps, from frame 1 past frame 2 to frame 0.
  Wait(0.55);
  EXPECT_EQ(renderer.sprite, &frames[1]);
  Wait(1);
  EXPECT_EQ(renderer.sprite, &frames[0]) << "after the last frame it starts over";

  node.SetActive(false);
  // Longer than a step, so a cycle that ran on while hidden would show the second frame here.
  Wait(0.6);
  node.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(renderer.sprite, &frames[0]) << "enabled again, it starts from the first frame";
}

TEST_F(Widgets, APlaceIsChosenByTheStoredLanguageAmongTheFirstEleven) {
  Node& node = NewNode("Mark");
  auto& place = node.Add<ChangePosByLanguage>();
  // Each place carries its own index as x, so the position tells which entry was chosen.
  for (int i = 0; i < ChangePosByLanguage::kPlaces; ++i) place.pos[i] = {static_cast<float>(i), 0, 0};

  // Italian is the twelfth language, index 11, and has no place among the eleven, so it takes the
  // first one, as an unknown language does.
  const std::pair<const char*, float> cases[] = {{"Arabic", 3},   {"Chinese", 8}, {"Indian", 9},
                                                 {"Russian", 10}, {"Italian", 0}, {"Klingon", 0}};
  Prefs::SetString("Language", "Japanese");
  RunFrames(1);
  EXPECT_EQ(node.LocalPosition().x, 5);
  for (const auto& [language, x] : cases) {
    Prefs::SetString("Language", language);
    // Storing the language moves nothing by itself; the place is chosen again when this signal is
    // emitted.
    DataManager::OnChangeLanguage.Emit();
    EXPECT_EQ(node.LocalPosition().x, x) << language;
  }
}

}  // namespace
}  // namespace tavik
