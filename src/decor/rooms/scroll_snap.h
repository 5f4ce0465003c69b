#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace tavik {

/// A horizontal row of pages that follows a drag and settles on the nearest page.
class ScrollSnap : public PointerHandler {
 public:
  static constexpr float kSettleDuration = 0.3f;
  static constexpr float kFlickDistance = 60;  // canvas units of drag that turn one page

  Ref<Node> content;  // its children are the pages, `pageSpacing` apart
  float pageSpacing = 480;

  Signal<int> onSelectionPageChanged;

  /// Shows this page at once when the row is next enabled.
  void SetStartingPage(int page) { startingPage_ = page; }
  void GoToScreen(int page);
  int CurrentPage() const { return currentPage_; }
  int PageCount() const;

  void OnEnable() override;
  bool Handles(Gesture gesture) const override {
    return gesture == Gesture::Drag || gesture == Gesture::Press;
  }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Select(int page);
  float PlaceOf(int page) const { return -page * pageSpacing; }

  int startingPage_ = 0;
  int currentPage_ = -1;
  float dragStartX_ = 0;
};

}  // namespace tavik
