/*
 * Builds the loading curtain and animates it. The drapes, the emblem and the loading controller
 * sit on a canvas that starts switched off, while LoadSceneManager sits on the node above and
 * keeps a reference to the controller.
 */
#include "core/loading/load_scene.h"
#include "core/ui/layers.h"
#include "engine/tween/tweens.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

namespace tavik {
namespace {

constexpr Vec2 kHalfSize{380, 1280};
constexpr float kClosedX = 172;
constexpr float kOpenX = 570;
constexpr float kDrawTime = 0.4f;

/// Two drapes that meet under an emblem.
class Drapes : public CurtainAnimator {
 public:
  Ref<Node> left;
  Ref<Node> right;
  Ref<Node> emblem;

  void SetNext(bool next) override {
    // Stopping the old tweens lets the curtain turn round midway from wherever its parts are.
    for (const Ref<Node>& part : {left, right, emblem}) KillTweens(*part);

    const float x = next ? kClosedX : kOpenX;
    TweenLocalMoveX(*left, -x, kDrawTime).Ease(Ease::InOutSine);
    TweenLocalMoveX(*right, x, kDrawTime).Ease(Ease::InOutSine);
    // On closing, the emblem waits 0.2 s and grows as the drapes finish their 0.4 s; on opening it
    // shrinks at once and is gone by halfway.
    TweenScale(*emblem, next ? 1 : 0, kDrawTime / 2).Delay(next ? kDrawTime / 2 : 0);
  }
};

}  // namespace

void BuildCurtain(Node& node) {
  Node& canvas = Kit::AddCanvas(node, "Curtain", Kit::AddCamera(node, "Camera", 5, CameraDepth::kCurtain));
  Kit::AddSheet(canvas, "Blocker", kClear);

  Drapes& drapes = Kit::AddBox(canvas, "Drapes").Add<Drapes>();
  drapes.left = Kit::AddImage(drapes.node(), "Left", "curtain/half", {-kOpenX, 0}, kHalfSize).node();
  drapes.right = Kit::AddImage(drapes.node(), "Right", "curtain/half", {kOpenX, 0}, kHalfSize).node();
  drapes.right->SetLocalScale({-1, 1, 1});
  drapes.emblem = Kit::AddImage(drapes.node(), "Emblem", "curtain/emblem").node();
  // Matches the open state that SetNext(false) ends in, as do the drapes at 570 either side.
  drapes.emblem->SetLocalScale(0);

  auto& controller = canvas.Add<LoadingScreenController>();
  controller.animator = drapes;
  canvas.SetActive(false);
  node.Add<LoadSceneManager>().loadingScreenController = controller;
}

}  // namespace tavik
