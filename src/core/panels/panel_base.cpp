/*
 * Animates a panel through its life: OnEnter pops it in, OnExit shrinks it and then deactivates
 * its node, OnResume brings it back, and OnLoadScene puts it away at once. Prepare must have run
 * before the panel is touched, since it fetches the panel node and sizes sequence. While a shrink
 * runs, shrinking_ tells OnResume that there is something to undo.
 */
#include "core/panels/panel_base.h"

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "engine/ui/graphic.h"

namespace tavik {
namespace {

struct Wobble {
  float scale;
  float seconds;
};

// Overshoots to 1.1, swings back to 0.95 and settles at 1, in 1 second altogether.
constexpr Wobble kPopIn[] = {{1.1f, 0.3f}, {0.95f, 0.28f}, {1.03f, 0.17f}, {1, 0.17f}, {1, 0.08f}};
constexpr float kShrinkTime = 0.5f;
constexpr float kFirstButtonDelay = 0.25f;
constexpr float kButtonStagger = 0.2f;
constexpr float kButtonGrowTime = 0.25f;
constexpr float kButtonPunchTime = 0.5f;
constexpr float kShadeInTime = 0.2f;

}  // namespace

void PanelBase::GetData() {
  isGetData = true;
  panel = node().Child(0);
  // Sized once, so button must be complete before the first Prepare; a button added later would
  // have no slot.
  sequence.resize(button.size());
}

void PanelBase::OnEnter() {
  spdlog::error("OnEnter");
  CoreSignals::showBannerRectangle.Emit();
  CoreSignals::hideBanner.Emit();

  Prepare();
  PopIn();
  // Comes after PopIn, since the end of a shrink that is completed there deactivates the node.
  node().SetActive(true);
  PopInButtons();
}

void PanelBase::OnExit() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  Shrink();
  CompleteButtons();

  spdlog::error("OnExit");
  CoreSignals::hideBannerRectangle.Emit();
  CoreSignals::showBanner.Emit("OnExit");
}

// A panel may stand twice in the stack. When its upper entry leaves and another panel between the two
// leaves within the shrink, the lower entry resumes while the panel still shrinks: it stays, whole.
void PanelBase::OnResume() {
  if (shrinking_) {
    shrinking_ = false;
    KillTweens(*panel);
    panel->SetLocalScale(1);
    if (canvas) canvas->interactable = true;
    if (Graphic* shade = node().Get<Graphic>(); shade && shadeAlpha_ >= 0) {
      KillTweens(*shade);
      shade->color.a = shadeAlpha_;
    }
  }
  node().SetActive(true);
}

void PanelBase::OnLoadScene() {
  Prepare();
  shrinking_ = false;
  KillTweens(*panel);
  // Set by hand, as the shrink or pop-in just killed may have stopped at a scale in between.
  panel->SetLocalScale(1);
  node().SetActive(false);
  CompleteButtons();
}

void PanelBase::Prepare() {
  if (!isGetData) GetData();
  shrinking_ = false;
  if (!canvas) canvas = node().Get<CanvasGroup>();
  if (canvas) canvas->interactable = true;
  ShadeIn();
}

Sequence PanelBase::PopIn() {
  // Finished before the scale is set to 0, because the end of a shrink puts it back to 1.
  CompleteTweens(*panel);
  panel->SetLocalScale(0);

  Sequence wobbles(*panel);
  for (const auto [scale, seconds] : kPopIn) {
    wobbles.Append(TweenScale(*panel, scale, seconds).Ease(Ease::InOutCubic));
  }
  return wobbles;
}

void PanelBase::PopInButtons() {
  CompleteButtons();
  for (std::size_t j = 0; j < button.size(); ++j) {
    Node& each = *button[j];
    each.SetLocalScale({0, 1, 1});
    // Button 2 waits 0.25 + 2 * 0.2 = 0.65 seconds, is fully grown at 0.9 and ends its punch at
    // 1.4.
    sequence[j] = Sequence(each)
                      .AppendInterval(kFirstButtonDelay + kButtonStagger * static_cast<float>(j))
                      .Append(TweenScale(each, 1, kButtonGrowTime).Ease(Ease::InQuad))
                      .Append(TweenPunchScale(each, {0.1f, 0, 0}, kButtonPunchTime))
                      .OnComplete([&each] { each.SetLocalScale(1); });
  }
}

// A panel on its way out takes no more taps, which would act on the panel below it.
void PanelBase::Shrink() {
  if (canvas) canvas->interactable = false;
  ShadeOut(kShrinkTime);
  KillTweens(*panel);
  shrinking_ = true;
  TweenScale(*panel, 0, kShrinkTime).Ease(Ease::InBack).OwnedBy(this).OnComplete([this] {
    shrinking_ = false;
    // The panel is left whole, so that an OnResume that finds no shrink under way needs just to
    // activate the node.
    panel->SetLocalScale(1);
    node().SetActive(false);
    if (canvas) canvas->interactable = true;
  });
}

void PanelBase::ShadeIn() {
  Graphic* shade = node().Get<Graphic>();
  if (!shade) return;
  // Read once, before the first fade; a negative value means not yet read. Entering again while a
  // fade from 0.6 stands at 0.3 would otherwise make 0.3 the full strength.
  if (shadeAlpha_ < 0) shadeAlpha_ = shade->color.a;
  KillTweens(*shade);
  shade->color.a = 0;
  TweenFade(*shade, shadeAlpha_, kShadeInTime).OwnedBy(this);
}

void PanelBase::ShadeOut(float seconds) {
  Graphic* shade = node().Get<Graphic>();
  if (!shade) return;
  KillTweens(*shade);
  TweenFade(*shade, 0, seconds).Ease(Ease::InQuad).OwnedBy(this);
}

void PanelBase::CompleteButtons() {
  // The slots may hold no tween yet: the first PopInButtons comes here after they have merely been
  // sized.
  for (const Tween& each : sequence) each.Complete();
}

}  // namespace tavik
