/*
 * Sets up the layer that popups live on: a PopupSystem with its own camera, canvas, dark backdrop
 * and containers.
 */
#include "core/popups/background_effects.h"
#include "core/popups/blocking_image.h"
#include "core/ui/layers.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

namespace tavik {

void BuildPopupRoot(Node& node) {
  auto& system = node.Add<PopupSystem>();
  system.popupCamera = Kit::AddCamera(node, "Camera", 5, CameraDepth::kPopups);
  Node& canvas = Kit::AddCanvas(node, "Canvas", *system.popupCamera);

  auto& dark = canvas.Add<PopupDarkEffect>();
  dark.image = Kit::AddBox(canvas, "Dark", {}, kScreenSize).Add<RawImage>();
  // Starts hidden; the effect keeps the image, so it can be switched on later.
  dark.image->node().SetActive(false);

  system.bgEffect = dark;
  system.rootTransform = Kit::AddBox(canvas, "Popups", {}, kScreenSize);
  system.addOnTransform = Kit::AddBox(canvas, "AddOn", {}, kScreenSize);
  // Sits under the popups' root, not the canvas, so it has popups for siblings.
  system.backBlocker =
      Kit::AddBox(*system.rootTransform, "BackBlocker", {}, kScreenSize).Add<BlockingImage>();
  system.popupList = PopupList();
}

}  // namespace tavik
