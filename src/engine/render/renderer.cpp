#include "engine/render/renderer.h"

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

GpuPass PassOver(GpuTexture& target) {
  const PixelSize size = target.Size();
  return {
      .target = &target, .targetSize = size, .viewport = {0, 0, size.width, size.height}, .clear = Pixel{}};
}

}  // namespace

void Renderer::Draw() {
  DrawFrame(nullptr);
}

Picture Renderer::Capture() {
  Gpu& gpu = window_.GetGpu();
  const std::unique_ptr<GpuTexture> target = gpu.CreateTarget(window_.Size());
  DrawFrame(target.get());
  return gpu.ReadPixels(*target);
}

void Renderer::DrawFrame(GpuTexture* target) {
  const PixelSize size = window_.Size();
  const PixelRect viewport = Screen::Viewport(size);
  textures_.BeginFrame(viewport.height / kScreenSize.y);
  FollowScene();
  drawCalls_ = 0;

  const std::vector<DrawItem> items = DrawOrder();
  std::vector<Camera*> onScreen;
  for (Camera* camera : Camera::Active()) {
    if (camera->targetTexture) {
      DrawPass(PassOver(*Resolve(camera->targetTexture.get())), {&camera, 1}, items);
    } else {
      onScreen.push_back(camera);
    }
  }
  DrawPass({.target = target, .targetSize = size, .viewport = viewport, .clear = kLetterbox}, onScreen,
           items);
  textures_.EndFrame();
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

void Renderer::DrawPass(const GpuPass& pass, std::span<Camera* const> cameras,
                        std::span<const DrawItem> items) {
  PassPainter painter(batcher_, pass.viewport, [this](Texture* texture) { return Resolve(texture); });
  for (const Camera* camera : cameras) {
    painter.BeginCamera(*camera);
    for (const DrawItem& item : items) {
      if (item.camera == camera) painter.Add(item);
    }
  }
  drawCalls_ += batcher_.Flush(window_.GetGpu(), pass);
}

/// The GPU's copy of a texture, with the blit that was waiting for it done.
GpuTexture* Renderer::Resolve(Texture* texture) {
  if (!texture) return nullptr;

  GpuTexture& copy = textures_.Get(window_.GetGpu(), *texture);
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
  window_.GetGpu().Draw(PassOver(target), triangle, {&batch, 1});
  ++drawCalls_;
}

}  // namespace tavik
