#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pass_painter.h"
#include "engine/render/screen.h"
#include "engine/render/shading.h"
#include "engine/scene/world.h"
#include "platform/window.h"

namespace tavik {
namespace {

/// Shows beside the screen in a window of another shape.
constexpr Pixel kLetterbox{38, 24, 20, 255};

/// How long a scene has been shown when what it draws is taken for all it needs: by then, what it opens as
/// it starts is on the screen.
constexpr double kSceneSettleSeconds = 0.5;

/// From this share of the view on, a change is drawn as a whole picture, without a clip.
constexpr float kWholeShare = 0.5f;

GpuPass PassOver(GpuTexture& target) {
  const PixelSize size = target.Size();
  return {
      .target = &target, .targetSize = size, .viewport = {0, 0, size.width, size.height}, .clear = Pixel{}};
}

/// The pixels of the viewport that a box of it touches, with one more on each side for the edges that a
/// pixel shares with its neighbours.
PixelRect PixelsOf(const Batcher::Box& box, PixelRect viewport) {
  const auto edge = [](float at, int pixels, float outwards) {
    const float pixel = outwards < 0 ? std::floor(at * pixels) - 1 : std::ceil(at * pixels) + 1;
    return std::clamp(static_cast<int>(pixel), 0, pixels);
  };
  const int left = edge(box.left, viewport.width, -1);
  const int top = edge(box.top, viewport.height, -1);
  const int right = edge(box.right, viewport.width, 1);
  const int bottom = edge(box.bottom, viewport.height, 1);
  return {viewport.x + left, viewport.y + top, right - left, bottom - top};
}

}  // namespace

std::optional<PixelRect> Renderer::Draw() {
  const bool lost = window_.TakePictureLost();
  const PixelSize size = window_.Size();
  const PixelRect window{0, 0, size.width, size.height};
  // A canvas of its own, so that the other stays as it was.
  if (redraw_ == Redraw::Whole) {
    FitCanvas(wholeCanvas_);
    DrawFrame(wholeCanvas_.get(), nullptr);
    GetGpu().ShowCanvas(*wholeCanvas_, window);
    return window;
  }

  if (FitCanvas(canvas_) || lost) shown_.Forget();
  const std::optional<PixelRect> drawn = DrawFrame(canvas_.get(), &shown_);
  if (!drawn) return std::nullopt;

  // A window that keeps its picture needs only what changed.
  const PixelRect area = window_.KeepsPicture() ? *drawn : window;
  GetGpu().ShowCanvas(*canvas_, area);
  return area;
}

/// Makes the canvas anew when the window has no canvas of its size. Answers whether it did.
bool Renderer::FitCanvas(std::unique_ptr<GpuTexture>& canvas) {
  const PixelSize size = window_.Size();
  if (canvas && canvas->Size() == size) return false;
  canvas = GetGpu().CreateCanvas(size);
  return true;
}

Picture Renderer::Capture() {
  VersionedGpu& gpu = GetGpu();
  const std::unique_ptr<GpuTexture> target = gpu.CreateTarget(window_.Size());
  DrawFrame(target.get(), nullptr);
  return gpu.ReadPixels(*target);
}

Picture Renderer::Shown() {
  const PixelSize size = window_.Size();
  const std::unique_ptr<GpuTexture>& canvas = redraw_ == Redraw::Whole ? wholeCanvas_ : canvas_;
  if (canvas) GetGpu().ShowCanvas(*canvas, {0, 0, size.width, size.height});
  return GetGpu().ReadWindow(size);
}

VersionedGpu& Renderer::GetGpu() {
  if (!gpu_) gpu_ = std::make_unique<VersionedGpu>(window_.GetGpu());
  return *gpu_;
}

/// Draws into `target`. With what it shows, it draws only where that differs. Answers the part of the target
/// drawn, if any.
std::optional<PixelRect> Renderer::DrawFrame(GpuTexture* target, ShownPicture* shown) {
  const PixelSize size = window_.Size();
  const PixelRect viewport = Screen::Viewport(size);
  textures_.BeginFrame(viewport.height / kScreenSize.y);
  FollowScene();
  drawCalls_ = 0;

  const std::vector<DrawItem> items = DrawOrder();
  std::vector<Camera*> onScreen;
  for (Camera* camera : Camera::Active()) {
    if (camera->targetTexture) {
      DrawTargetPass(*camera, items);
    } else {
      onScreen.push_back(camera);
    }
  }
  std::erase_if(targetsShown_, [this](const auto& entry) { return entry.second.frame != textures_.Frame(); });

  Paint(viewport, onScreen, items);
  GpuPass pass{.target = target, .targetSize = size, .viewport = viewport, .clear = kLetterbox};
  bool drawn = true;
  if (shown) {
    const Batcher::Box changed = shown->Take(batcher_);
    drawn = changed.Area() > 0;
    if (drawn && changed.Area() < kWholeShare) pass.clip = PixelsOf(changed, viewport);
  }
  if (drawn) {
    drawCalls_ += batcher_.Flush(GetGpu(), pass);
  } else {
    batcher_.Discard();
  }
  textures_.EndFrame();
  if (!drawn) return std::nullopt;
  return pass.clip.value_or(PixelRect{0, 0, size.width, size.height});
}

/// Lets the textures of the scenes that went before go, once the world's scene has settled.
void Renderer::FollowScene() {
  const World& world = World::Get();
  if (world.SceneLoads() != sceneLoads_) {
    sceneLoads_ = world.SceneLoads();
    sceneFrame_ = textures_.Frame();
    sceneSettled_ = false;
  }
  if (!sceneSettled_ && Time::SinceSceneLoad() >= kSceneSettleSeconds) {
    sceneSettled_ = true;
    textures_.DropUnshown(sceneFrame_);
  }
}

/// Draws what a camera sees into its texture, unless the texture holds that already.
void Renderer::DrawTargetPass(Camera& camera, std::span<const DrawItem> items) {
  GpuTexture& target = *Resolve(camera.targetTexture.get());
  const GpuPass pass = PassOver(target);
  Camera* const cameras[] = {&camera};
  Paint(pass.viewport, cameras, items);

  TargetShown& shown = targetsShown_[&target];
  if (shown.version != VersionedGpu::VersionOf(&target)) shown.picture.Forget();
  shown.frame = textures_.Frame();
  if (shown.picture.Take(batcher_).Area() <= 0) return batcher_.Discard();

  drawCalls_ += batcher_.Flush(GetGpu(), pass);
  shown.version = VersionedGpu::VersionOf(&target);
}

/// Adds the batches of what the cameras see, in turn, to the batcher.
void Renderer::Paint(PixelRect viewport, std::span<Camera* const> cameras, std::span<const DrawItem> items) {
  PassPainter painter(batcher_, viewport, [this](Texture* texture) { return Resolve(texture); });
  for (const Camera* camera : cameras) {
    painter.BeginCamera(*camera);
    for (const DrawItem& item : items) {
      if (item.camera == camera) painter.Add(item);
    }
  }
}

/// The GPU's copy of a texture, with the blit that was waiting for it done.
GpuTexture* Renderer::Resolve(Texture* texture) {
  if (!texture) return nullptr;

  GpuTexture& copy = textures_.Get(GetGpu(), *texture);
  if (auto* renderTexture = dynamic_cast<RenderTexture*>(texture)) {
    if (const auto blit = renderTexture->TakeBlit()) RunBlit(*blit, copy);
  }
  return &copy;
}

void Renderer::RunBlit(const RenderTexture::PendingBlit& blit, GpuTexture& target) {
  MaterialProperties material = blit.material;
  material.texelSize *= blit.pass == 0 ? Vec2(1, 0) : Vec2(0, 1);
  GpuBatch batch{.state = StateFor(material, Resolve(blit.source.get())), .vertexCount = 3};
  batch.state.blend = false;

  // One triangle that reaches over the whole target.
  const Pixel color = PremultipliedPixel(material.color);
  const GpuVertex triangle[] = {{0, 0, 0, 0, color}, {2, 0, 2, 0, color}, {0, 2, 0, 2, color}};
  GetGpu().Draw(PassOver(target), triangle, {&batch, 1});
  ++drawCalls_;
}

}  // namespace tavik
