/*
 * Shows one page of a row by shifting the content sideways: a drag carries the content along, and
 * its end picks a page for GoToScreen, which slides there and makes it current.
 */
#include "decor/rooms/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"

namespace tavik {
int ScrollSnap::PageCount() const {
  return content ? content->ChildCount() : 0;
}

// Jumps without a slide and without emitting the signal, unlike GoToScreen.
void ScrollSnap::OnEnable() {
  if (!content || PageCount() == 0) return;
  const int page = std::clamp(startingPage_, 0, PageCount() - 1);
  KillTweens(*content);
  content->SetAnchoredPosition({PlaceOf(page), content->AnchoredPosition().y});
  currentPage_ = page;
}

void ScrollSnap::GoToScreen(int page) {
  if (!content || PageCount() == 0) return;
  // A turn past either end becomes the end page itself, so the row slides back.
  page = std::clamp(page, 0, PageCount() - 1);
  KillTweens(*content);
  TweenAnchoredPosition(*content, {PlaceOf(page), content->AnchoredPosition().y}, kSettleDuration)
      .Ease(Ease::OutQuad);
  Select(page);
}

// The signal goes out as the slide starts, and only when the page changes.
void ScrollSnap::Select(int page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  onSelectionPageChanged.Emit(page);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  KillTweens(*content);
  dragStartX_ = event.position.x;
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
  if (!content) return;
  const Vec2 at = content->AnchoredPosition();
  content->SetAnchoredPosition({at.x + event.delta.x, at.y});
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
  // A drag of -75 passes -60 and turns one page on; exactly 60 either way turns none.
  const float moved = (event.position.x - dragStartX_);
  int page = currentPage_;
  if (moved < -kFlickDistance) ++page;
  if (moved > kFlickDistance) --page;
  GoToScreen(page);
  if (content && page == currentPage_) {
    TweenAnchoredPosition(*content, {PlaceOf(currentPage_), content->AnchoredPosition().y}, kSettleDuration);
  }
}

}  // namespace tavik
