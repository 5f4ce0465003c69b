/*
 * Lays a dimming overlay over the screen with a rectangular hole round a target, plus a hint, a
 * guide and a hand. Both HighlightTarget overloads reduce their target to a world centre and size
 * and pass them to PlaceHole, which stores the hole in canvas units and places the sheets, rim,
 * hint and trigger button from it. PlaceHint and SetCharacterPosition read that stored hole, so
 * they depend on a highlight having been made first. Show and Hide switch the parts at once and
 * fade only the dimming.
 */
#include "decor/tutorial/tutorial_view.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace tavik {

void TutorialView::OnCreate() {
  // The resting scale has to be read here, because ShowText later overwrites the live scale with a
  // shrunken one and pops back to this value.
  if (textBaseImage) textBaseScale_ = textBaseImage->LocalScale().x;
  if (uiCamera) scaleFromCameraToCanvas = uiCamera->ScreenUnitsPerWorldUnit();
}

// Screen points count from a corner and overlay points from the middle, so half the screen is
// taken off: the screen's centre becomes (0, 0). Without a camera the world x and y pass through
// unchanged.
Vec2 TutorialView::ToOverlay(Vec3 world) const {
  if (!uiCamera) return Vec2(world);
  return uiCamera->WorldToScreen(world) - kScreenSize / 2.0f;
}

void TutorialView::FadeDim(float alpha, Action onComplete) {
  // Show and Hide both fade the same group, so the running fade is killed first; two at once would
  // fight over its alpha.
  KillTweens(*panelRenderer);
  Tween fade = TweenFade(*panelRenderer, alpha, fadeTime).OwnedBy(this);
  if (onComplete) fade.OnComplete(std::move(onComplete));
}

void TutorialView::Show() {
  node().SetActive(true);
  character->SetActive(true);
  textBaseImage->SetActive(true);
  FadeDim(1);
}

void TutorialView::Hide(bool active) {
  triggerButton->node().SetActive(false);
  character->SetActive(false);
  textBaseImage->SetActive(false);
  handRoot->SetActive(false);
  useHand = false;
  // Only the sheets are still visible by now. With `active` true the root node outlives the fade,
  // otherwise it is switched off when the fade ends.
  FadeDim(0, [this, active] {
    if (!active) node().SetActive(false);
  });
}

void TutorialView::SetInvisibleActive() {
  triggerButton->node().SetActive(false);
  node().SetActive(true);
  character->SetActive(false);
  textBaseImage->SetActive(false);
  handRoot->SetActive(false);
  KillTweens(*panelRenderer);
  panelRenderer->alpha = 0;
}

void TutorialView::HighlightTarget(const Node& target, Vec2 padding, Vec3 offset,
                                   bool offsetOnlyTriggerButton) {
  const std::array<Vec3, 4> corners =
      target.WorldCorners();  // bottom left, top left, top right, bottom right
  // Measuring between corners gives the real side lengths even when the target is rotated. Padding
  // is added once to each side length, so a padding of 2 widens the hole by 1 at either edge.
  const Vec2 worldSize{padding.x + glm::distance(corners[0], corners[3]),
                       padding.y + glm::distance(corners[0], corners[1])};
  const Vec3 centre = target.Position();
  // The trigger button takes the offset in both cases; the flag only decides whether the hole
  // moves with it.
  PlaceHole(offsetOnlyTriggerButton ? centre : centre + offset, centre + offset, worldSize);
}

void TutorialView::HighlightTarget(const SpriteRenderer& target, Vec2 padding, Vec3 offset) {
  const Rect bounds = target.WorldBounds();
  const Vec2 worldSize = padding + bounds.Size();
  const Vec3 centre = target.node().Position();
  PlaceHole(centre + offset, centre + offset, worldSize);
}

void TutorialView::PlaceHole(Vec3 worldCentre, Vec3 triggerCentre, Vec2 worldSize) {
  holeCentre_ = ToOverlay(worldCentre);
  holeSize_ = worldSize * scaleFromCameraToCanvas;

  // The dimming: a sheet above the hole, one below, and one on each side of it.
  const Vec2 half = kScreenSize / 2.0f;
  const Vec2 low = holeCentre_ - holeSize_ / 2.0f;
  const Vec2 high = holeCentre_ + holeSize_ / 2.0f;
  const auto place = [](Node& sheet, Vec2 from, Vec2 to) {
    sheet.SetAnchoredPosition((from + to) / 2.0f);
    // A hole reaching far past a screen edge would give a sheet a negative size, so the size stops
    // at zero.
    sheet.SetSize(glm::max(to - from, Vec2(0)));
  };
  // The upper and lower sheets span the full width, and the side sheets fill only the band between
  // low.y and high.y, so no two overlap and darken twice. A hole at (100, -50) sized (200, 100)
  // has low (0, -100) and high (200, 0): the left sheet ends at x = 0 and the right one starts at
  // x = 200.
  place(*dimSheets[0], {-half.x, high.y}, {half.x, half.y + 200});
  place(*dimSheets[1], {-half.x, -half.y - 200}, {half.x, low.y});
  place(*dimSheets[2], {-half.x - 200, low.y}, {low.x, high.y});
  place(*dimSheets[3], {high.x, low.y}, {half.x + 200, high.y});
  spriteMask->SetAnchoredPosition(holeCentre_);
  spriteMask->SetSize(holeSize_ + Vec2(16));

  PlaceHint();
  triggerButton->node().SetActive(true);
  triggerButton->node().SetAnchoredPosition(ToOverlay(triggerCentre));
  SetupTriggerButton(worldSize);
}

void TutorialView::PlaceHint() {
  // Beside the hole, on the side with more room, and never over it.
  const Vec2 hint = textBaseImage->Size() * textBaseScale_;
  const float halfWidth = kScreenSize.x / 2 - hint.x / 2 - kHintMargin;
  // A hole below the middle gets its hint above. With the hole at y = -100 and 80 high, and a hint
  // 60 high, y = -100 + 40 + 40 + 30 = 10, which leaves 40 units free between them.
  const bool above = holeCentre_.y < 0;
  const float y = above ? holeCentre_.y + holeSize_.y / 2 + kHintGap + hint.y / 2
                        : holeCentre_.y - holeSize_.y / 2 - kHintGap - hint.y / 2;
  textBaseImage->SetAnchoredPosition({std::clamp(holeCentre_.x, -halfWidth, halfWidth), y});
}

void TutorialView::SetupTriggerButton(Vec2 worldSize) {
  triggerButton->node().SetSize(worldSize * scaleFromCameraToCanvas + Vec2(kTriggerPadding));
}

void TutorialView::SetHand(const Node& target, Vec2 offset) {
  handRoot->SetAnchoredPosition(ToOverlay(target.Position() + Vec3(offset, 0)));
  useHand = true;
  handRoot->SetActive(true);
}

void TutorialView::SetText(const std::string& key) {
  tutorialText->ApplyTextWithKey(key);
  ShowText();
}

void TutorialView::SetTextColor(const std::string& key, const std::string& colour) {
  tutorialText->ApplyTextColorWithKey(key, colour);
  ShowText();
}

void TutorialView::ShowText() {
  KillTweens(*textBaseImage);
  textBaseImage->SetLocalScale(kTextPopFrom * textBaseScale_);
  TweenScale(*textBaseImage, textBaseScale_, kTextPopTime).Ease(Ease::OutBack);
}

void TutorialView::SetCharacterPosition(Vec2 position) {
  // The character stands on the other side of the screen when it would hide the hole.
  const Vec2 size = character->Size();
  const Vec2 centre = position + Vec2(0, size.y / 2) - kScreenSize / 2.0f;
  // A gap is negative on an axis where the two boxes overlap; only overlap on both axes hides the
  // hole. Widths of 120 and 140 with centres 100 apart give 100 - 130 = -30. `position` counts
  // from the screen's corner, so mirroring is a subtraction from the full width.
  const Vec2 gap = glm::abs(centre - holeCentre_) - (size + holeSize_) / 2.0f;
  if (gap.x < 0 && gap.y < 0) position.x = kScreenSize.x - position.x;
  character->SetAnchoredPosition(position);
}

}  // namespace tavik
