/*
 * Two ways of treating the scene behind a popup. The dark one fades an image between two colours
 * and remembers the state last asked for; the blur one redirects the camera into a small texture,
 * which is blurred each frame while the effect is on.
 */
#include "core/popups/background_effects.h"

#include "engine/render/render_texture.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

const glm::ivec2 kBlurSize = glm::ivec2(kScreenSize) / 4;
constexpr Color kBlurTint{0.9f, 0.9f, 0.9f, 1};

}  // namespace

// Asking for the state that it is already in must not restart the fade: the scene would flash between popups.
void PopupDarkEffect::SetActive(bool flag) {
  // Dark is applied again if the image's node has been switched off meanwhile.
  if (flag == dark_ && (!flag || IsActive())) return;

  // Drops any running fade, whose completion could hide the image, and jumps to the opposite
  // colour. It also sets dark_ to the opposite value, so the next line must follow it.
  SetActiveImmediately(!flag);
  dark_ = flag;
  if (flag) {
    image->node().SetActive(true);
    TweenColor(*image, enabledColor, enabledDuration);
  } else {
    TweenColor(*image, disabledColor, disabledDuration).OnComplete([shown = image] {
      shown->node().SetActive(false);
    });
  }
}

void PopupDarkEffect::SetActiveImmediately(bool flag) {
  dark_ = flag;
  KillTweens(*image);
  image->color = flag ? enabledColor : disabledColor;
}

void PopupBlurEffect::OnCreate() {
  sourceBlurTexture = std::make_shared<RenderTexture>(kBlurSize.x, kBlurSize.y);
  horBlurTexture = std::make_shared<RenderTexture>(kBlurSize.x, kBlurSize.y);
  targetBlurTexture = std::make_shared<RenderTexture>(kBlurSize.x, kBlurSize.y);
  SetEnabled(false);
}

void PopupBlurEffect::LateUpdate() {
  // The second pass reads the result of the first, so the order matters.
  horBlurTexture->BlitFrom(sourceBlurTexture, *material, 0);
  targetBlurTexture->BlitFrom(horBlurTexture, *material, 1);
}

void PopupBlurEffect::OnDestroy() {
  // Releases the camera if it still draws into this effect's texture; another target is left
  // alone.
  if (camera && camera->targetTexture == sourceBlurTexture) camera->targetTexture = nullptr;
}

void PopupBlurEffect::SetActive(bool flag) {
  if (flag && !camera) camera = Camera::Main();
  if (camera) camera->targetTexture = flag ? sourceBlurTexture : nullptr;

  if (flag) {
    material->texelSize = 1.0f / Vec2(kBlurSize);
    image->texture = targetBlurTexture;
    image->color = kBlurTint;
  }
  image->node().SetActive(flag);
  SetEnabled(flag);
}

}  // namespace tavik
