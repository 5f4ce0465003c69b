/*
 * Drives the decorations of the card scene and fits the scene to the screen. Most decorations
 * start an endless tween or routine when they are enabled or started, with random times in several
 * of them so that copies do not move in step. The grass, camera and layer components instead make
 * a single adjustment at the start. ShowNumber acts only when called, first choosing the digit
 * sprites and then placing them by their widths.
 */
#include "levelflow/older/scene_widgets.h"

#include "core/audio/audio_manager.h"
#include "core/ui/ui_utility.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "levelflow/older/sorting_layers.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

constexpr float kGrassScaleDelay = 0.05f;
constexpr float kWidestTallness = 1.7777778f;  // 16:9
constexpr float kPlayHalfHeight = 18;

Drawable* DrawableOf(Node& node) {
  return node.Get<Image>();
}

}  // namespace

void SunAni::OnEnable() {
  node().SetLocalScale(Random::Range(0.5f, 1.0f));
  if (Drawable* image = DrawableOf(node())) {
    tween = TweenFade(*image, 0, Random::Range(1.0f, 2.0f)).Loops(kForever, Loop::Yoyo);
  }
}

void SpotAni::OnEnable() {
  if (Drawable* image = DrawableOf(node())) {
    tween = TweenFade(*image, 0, Random::Range(0.5f, 1.5f))
                .Delay(Random::Range(0.0f, 1.0f))
                .Loops(kForever, Loop::Yoyo);
  }
}

void EyeAni::OnEnable() {
  if (!image) image = node().Get<Image>();
  if (!image) return;
  // Starts fully opaque, so the first turn of Blink fades the image out.
  image->color = kWhite;
  StartRoutine(Blink());
}

// Each turn flips the image between clear and opaque. The interval starts together with the 0.1 s
// fade, so by default flips come 3 to 4 seconds apart.
Routine EyeAni::Blink() {
  while (true) {
    co_await Seconds(Random::Range(0.0f, 1.0f));
    tween = TweenFade(*image, image->color.a > 0.5f ? 0.0f : 1.0f, aniTime).Ease(Ease::Linear);
    co_await Seconds(interval);
  }
}

void CloudAni::Start() {
  const float by = static_cast<float>(Random::Range(-10, 10));
  TweenLocalMoveY(node(), node().LocalPosition().y + by, Random::Range(1.0f, 2.0f))
      .Loops(kForever, Loop::Yoyo);
}

void LeafAni::OnEnable() {
  KillTweens(node());
  TweenRotate(node(), node().LocalAngles() + rotate, 1).Loops(kForever, Loop::Yoyo);
}

void ButtonAni::Start() {
  TweenScale(node(), targetScale, time).Ease(ease).Loops(kForever, Loop::Yoyo);
}

void ImageAni::OnEnable() {
  if (!image) image = node().Get<Image>();
  // An empty list must not reach Cycle: its endless loop would never come to a wait, and the game
  // would hang.
  if (image && !sprite.empty()) StartRoutine(Cycle());
}

Routine ImageAni::Cycle() {
  while (true) {
    // The loop holds its place in the list across the waits, so sprite must not be resized while
    // the routine runs.
    for (const Sprite* each : sprite) {
      image->sprite = each;
      co_await Seconds(time);
    }
  }
}

void SpriteAni::OnEnable() {
  if (!spriteRenderer) spriteRenderer = node().Get<SpriteRenderer>();
  if (spriteRenderer && !sprite.empty()) StartRoutine(Cycle());
}

Routine SpriteAni::Cycle() {
  while (true) {
    for (const Sprite* each : sprite) {
      spriteRenderer->sprite = each;
      co_await Seconds(time);
    }
  }
}

void SetGrassScale::Start() {
  Invoke(kGrassScaleDelay, [this] { ShowScale(); });
}

// On a canvas of 720 x 1600 a drawn scale of 1 by 1 becomes 1 by 1.25, given the 720 x 1280
// reference.
Vec3 SetGrassScale::ScaleFor(Vec2 canvas, Vec3 scale) {
  return {canvas.x * scale.x / kScreenSize.x, canvas.y * scale.y / kScreenSize.y, 1};
}

// Takes the node's present scale for the drawn one, so a second call would stretch the result
// again: 1.25 would become 1.5625.
void SetGrassScale::ShowScale() {
  const Node* parent = node().Parent();
  const CanvasScaler* scaler = parent ? parent->GetInParents<CanvasScaler>() : nullptr;
  if (scaler) node().SetLocalScale(ScaleFor(scaler->node().Size(), node().LocalScale()));
}

// At 1080 x 2400 the tallness is 2.222, which is 1.25 times 16:9, so the half height becomes 22.5.
// On such tall screens `current` is ignored. The width must not be zero.
float SetSize::HalfHeightFor(Vec2 screen, float current) {
  const float tallness = screen.y / screen.x;
  if (tallness <= kWidestTallness) return current;
  return tallness / kWidestTallness * kPlayHalfHeight;
}

// The game draws into a letterboxed 16:9 view of the window, so that is the screen measured here.
void SetSize::OnCreate() {
  auto* camera = node().Get<Camera>();
  if (!camera) return;
  const PixelRect view =
      Screen::Viewport(CurrentPlatform().window ? CurrentPlatform().window->Size() : PixelSize{720, 1280});
  camera->halfHeight = HalfHeightFor(Vec2(view.width, view.height), camera->halfHeight);
}

void SetLayer::SetLayerIndex() {
  const Sorting sorting{SortingLayers::Named(layerName), sortingOrder};
  for (Drawable* drawable : node().GetAllInChildren<Drawable>()) drawable->sorting = sorting;
}

void MapAnimalAni::OnEnable() {
  if (skeletonGraphic) StartRoutine(Ani());
}

Routine MapAnimalAni::Ani() {
  while (true) {
    skeletonGraphic->SetAnimation(0, aniName, false);
    co_await Seconds(Random::Range(2.0f, 3.0f));
  }
}

// The sprites come first, because SetPos reads the widths that SetValue has just given the images.
void ShowNumber::ShowNumberValue(int value) {
  SetValue(value);
  SetPos(value);
}

// Digits fill the images from the left, and spare images are hidden. With three images 1234 shows
// as 123. A minus sign takes up an image but leaves its sprite as it was.
void ShowNumber::SetValue(int value) {
  const std::string digits = std::to_string(value);
  for (std::size_t i = 0; i < numImage.size(); ++i) {
    Image& image = *numImage[i];
    image.node().SetActive(i < digits.size());
    if (i >= digits.size()) continue;
    const int digit = digits[i] - '0';
    if (digit >= 0 && digit < static_cast<int>(numSprite.size())) image.sprite = numSprite[digit];
    image.SetNativeSize();
  }
}

// Positions are centres, hence the half widths. Three digits 20 wide with an interval of 2 make a
// row of 64: centred, they stand at -22, 0 and 22; Left starts at 10, and Right starts at -54 so
// that the row ends at 0.
void ShowNumber::SetPos(int value) {
  const int count =
      std::min(static_cast<int>(std::to_string(value).size()), static_cast<int>(numImage.size()));
  if (count == 0) return;
  float row = interval * static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) row += numImage[i]->node().Size().x;

  const float first = numImage[0]->node().Size().x;
  float x = -row / 2 + first / 2;
  if (numAlignmnet == NumAlignmnet::Left) x = first / 2;
  if (numAlignmnet == NumAlignmnet::Right) x = -row + first / 2;
  for (int i = 0; i < count; ++i) {
    if (i > 0) x += interval + (numImage[i - 1]->node().Size().x + numImage[i]->node().Size().x) / 2;
    numImage[i]->node().SetLocalPosition({x, 0, 0});
  }
}

void UIRank::Rank() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  SystemPorting::OpenRank();
}

}  // namespace tavik
