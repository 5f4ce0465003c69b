/*
 * Turns a scroll view into a pager. `target_` holds the page being turned to: while it is set and
 * no drag is on, `Update` eases the content towards it in place of the base class's own movement.
 * `Select` reports each change of `current_`; only `SetStartingPage` goes around it. Pages are
 * numbered among the active children, so hiding one renumbers those after it.
 */
#include "engine/ui/scroll_snap_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/time.h"
#include "engine/ui/layout_group.h"

namespace tavik {
namespace {

// Closer than this, a turning page has arrived.
constexpr float kArrivalDistance = 0.5f;

}  // namespace

ScrollSnapView::ScrollSnapView() {
  horizontal = true;
  vertical = false;
  inertia = false;
  ends = Ends::Elastic;
}

int ScrollSnapView::PageCount() const {
  if (!content) return 0;
  return static_cast<int>(
      std::ranges::count_if(content->Children(), [](const auto& child) { return child->IsActive(); }));
}

Node* ScrollSnapView::Page(int index) const {
  if (!content) return nullptr;
  for (const auto& child : content->Children()) {
    // `index` counts down on active children only, since the left side is tested first.
    if (child->IsActive() && index-- == 0) return child.get();
  }
  return nullptr;
}

Vec2 ScrollSnapView::CornerFor(int page) const {
  const Node* shown = Page(page);
  // Without such a page the answer is the present corner, which makes the move nothing.
  if (!shown) return ContentBounds().min;
  const Vec2 scale(content->LocalScale());
  const Vec2 centre =
      Vec2(content->LocalPosition()) + (Vec2(shown->LocalPosition()) + shown->LocalRect().Center()) * scale;
  // How far the content must move to bring the page's centre to the viewport's: a centre at 300 in
  // a viewport centred on 0 gives -300. The height is left as it is.
  const float shift = node().LocalRect().Center().x - centre.x;
  return ContentBounds().min + Vec2(shift, 0);
}

int ScrollSnapView::NearestPage() const {
  const Vec2 corner = ContentBounds().min;
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int page = 0; page < PageCount(); ++page) {
    const float distance = std::abs(CornerFor(page).x - corner.x);
    // On a tie the lower page wins.
    if (distance < best) {
      best = distance;
      nearest = page;
    }
  }
  return nearest;
}

void ScrollSnapView::Select(int page) {
  if (page == current_) return;
  // Set before the signal, so that a listener that asks for `CurrentPage` gets the new one.
  current_ = page;
  onSelectionPageChanged.Emit(page);
}

void ScrollSnapView::GoToPage(int page, bool animate) {
  if (PageCount() == 0) return;
  if (animate) {
    // Only sets the goal; `Update` moves the content and selects the pages as they pass the
    // middle.
    target_ = std::clamp(page, 0, PageCount() - 1);
    return;
  }
  Select(Place(page));
}

void ScrollSnapView::SetStartingPage(int page) {
  startingPage = page;
  if (PageCount() > 0) current_ = Place(page);
}

int ScrollSnapView::Place(int page) {
  page = std::clamp(page, 0, PageCount() - 1);
  // A turn still under way would otherwise pull the content off again in the next `Update`.
  target_.reset();
  StopMovement();
  PlaceContent(CornerFor(page));
  return page;
}

void ScrollSnapView::Start() {
  // `CornerFor` reads the positions of the pages, so they must be laid out first.
  if (content) LayoutGroup::RebuildAll(*content);
  GoToPage(startingPage, false);
}

void ScrollSnapView::OnBeginDrag(const PointerEvent& event) {
  target_.reset();
  dragStartPage_ = NearestPage();
  ScrollView::OnBeginDrag(event);
}

void ScrollSnapView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  int page = NearestPage();
  // Content moving left shows the next page: from page 2, a speed of -800 against a limit of 600
  // leads to 3. A drag that has already reached another page adds none. The speed must be read
  // before `StopMovement` clears it.
  if (page == dragStartPage_ && std::abs(Velocity().x) > swipeSpeed) page += Velocity().x < 0 ? 1 : -1;
  StopMovement();
  GoToPage(page);
}

void ScrollSnapView::OnWheel(const PointerEvent& event) {
  // Counts from the goal of a running turn, so that quick notches add up.
  GoToPage(target_.value_or(current_) + (event.wheel < 0 ? 1 : -1));
}

void ScrollSnapView::Update() {
  if (IsDragging() || !target_) {
    ScrollView::Update();
    if (IsDragging()) Select(NearestPage());
    return;
  }

  const float seconds = std::min(Time::RealDelta(), Time::kLongestStep);
  const Vec2 corner = ContentBounds().min;
  const Vec2 goal = CornerFor(*target_);
  // After `turnTime` about 2% of the way is left (e to the -4), whatever the frame rate.
  const float share = 1 - std::exp(-seconds * 4 / std::max(turnTime, 1e-3f));
  const bool arrived = glm::distance(corner, goal) < kArrivalDistance;
  // Easing alone would only come ever closer, so the last bit is a jump.
  PlaceContent(arrived ? goal : glm::mix(corner, goal, share));
  Select(NearestPage());
  if (arrived) target_.reset();
}

}  // namespace tavik
