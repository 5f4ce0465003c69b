#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"

namespace tavik {

/// A horizontal scroll view of pages, the active children of its content, that comes to rest with one page
/// in the middle of the viewport. A quick swipe turns one page even when it is short.
class ScrollSnapView : public ScrollView {
 public:
  ScrollSnapView();

  /// The page that it shows when it starts.
  int startingPage = 0;

  /// How long a turn to another page takes, roughly, in seconds.
  float turnTime = 0.25f;

  /// A swipe faster than this, in viewport units a second, turns a page.
  float swipeSpeed = 600;

  /// Raised with the page in the middle whenever that changes.
  Signal<int> onSelectionPageChanged;

  int PageCount() const;
  int CurrentPage() const { return current_; }

  /// Turns to the page; at once when `animate` is false.
  void GoToPage(int page, bool animate = true);

  /// Makes the page the starting one and shows it at once, as the selection, without raising
  /// `onSelectionPageChanged`: for an owner that tells its listeners itself.
  void SetStartingPage(int page);

  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void Update() override;

 private:
  Node* Page(int index) const;
  /// Where the content's corner lies when the page is in the middle.
  Vec2 CornerFor(int page) const;
  int NearestPage() const;
  /// Puts the page in the middle at once; the clamped page.
  int Place(int page);
  void Select(int page);

  std::optional<int> target_;
  int current_ = -1;
  int dragStartPage_ = 0;
};

}  // namespace tavik
