#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_snap_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/world_fixture.h"

namespace tavik {

/// A camera and a canvas that show the screen one to one, with (0, 0) in its middle, and a hand that feeds
/// the pointer as the window would. Nothing is drawn.
class InputTest : public WorldTest {
 protected:
  InputTest() {
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    canvas.SetCamera(camera);
  }

  /// A point of the canvas, counted from the middle of the screen, in window pixels.
  static WindowEvent At(WindowEvent::Type type, Vec2 point) {
    const Vec2 screen = point + kScreenSize / 2.0f;
    return {.type = type, .x = screen.x, .y = kScreenSize.y - screen.y};
  }

  void Feed(WindowEvent event) {
    Input::Feed(event, {static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)});
  }

  /// Each event goes in a frame of its own, as the engine's loop would take them.
  void Send(WindowEvent::Type type, Vec2 point) {
    Feed(At(type, point));
    Frame();
  }

  void Frame() {
    Input::BeginFrame();
    RunFrames(1);
  }

  void Press(Vec2 point) { Send(WindowEvent::Type::PointerDown, point); }
  void Release(Vec2 point) { Send(WindowEvent::Type::PointerUp, point); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Press(from);
    for (int step = 1; step <= steps; ++step) {
      Send(WindowEvent::Type::PointerMove, glm::mix(from, to, static_cast<float>(step) / steps));
    }
    Release(to);
  }

  void Wheel(Vec2 point, float notches) {
    WindowEvent event = At(WindowEvent::Type::Wheel, point);
    event.wheel = notches;
    Feed(event);
    Frame();
  }

  /// A node of the canvas with a rectangle.
  Node& NewRect(std::string name, Vec2 size, Vec2 position = Vec2(0), Node* parent = nullptr) {
    Node& node = (parent ? *parent : canvas.node()).AddChild(std::move(name));
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
  }

  /// A pager of pages as large as its viewport, side by side, that takes presses over its whole face.
  ScrollSnapView& NewPager(Vec2 size, int pages, int startingPage) {
    Node& viewport = NewRect("pager", size);
    viewport.Add<Image>().raycastTarget = true;
    Node& content = NewRect("pages", size, Vec2(0), &viewport);
    auto& row = content.Add<LayoutGroup>(LayoutGroup::Kind::Row);
    row.fitWidth = true;
    for (int page = 0; page < pages; ++page) NewRect("page", size, Vec2(0), &content);
    ScrollSnapView& pager = viewport.Add<ScrollSnapView>();
    pager.content = content;
    pager.startingPage = startingPage;
    return pager;
  }

  /// A viewport over a column of `rows` rows as wide as it, which starts at its top edge. Each row is a
  /// button of its own that writes to `log`. A masked list is cut to the viewport by its own picture.
  ScrollView& NewList(Vec2 viewport, int rows, float rowHeight, bool masked = false);

  Camera& camera = NewNode("camera").Add<Camera>();
  Canvas& canvas = NewNode("canvas").Add<Canvas>();
};

/// Writes each pointer event that it hears, with its node's name. Drags and the wheel only when asked to.
class PointerLog : public PointerHandler {
 public:
  PointerLog(std::vector<std::string>& log, bool drags = false) : log_(log), drags_(drags) {}

  bool Handles(Gesture gesture) const override {
    return gesture == Gesture::Press || (drags_ && (gesture == Gesture::Drag || gesture == Gesture::Wheel));
  }
  void OnPointerDown(const PointerEvent&) override { Write("down"); }
  void OnPointerUp(const PointerEvent&) override { Write("up"); }
  void OnPointerClick(const PointerEvent&) override { Write("click"); }
  void OnBeginDrag(const PointerEvent&) override { Write("begin drag"); }
  void OnDrag(const PointerEvent&) override {
    if (log_.empty() || log_.back() != node().name + " drag") Write("drag");
  }
  void OnEndDrag(const PointerEvent&) override { Write("end drag"); }
  void OnWheel(const PointerEvent&) override { Write("wheel"); }

 private:
  void Write(const std::string& what) { log_.push_back(node().name + " " + what); }

  std::vector<std::string>& log_;
  bool drags_;
};

inline ScrollView& InputTest::NewList(Vec2 viewport, int rows, float rowHeight, bool masked) {
  Node& list = NewRect("list", viewport);
  list.Add<Image>().raycastTarget = true;
  if (masked) list.Add<Mask>();
  Node& content = NewRect("content", {viewport.x, 0}, Vec2(0), &list);
  content.SetPivot({0.5f, 1});
  content.SetAnchor({0.5f, 1});
  content.SetAnchoredPosition(Vec2(0));
  auto& column = content.Add<LayoutGroup>(LayoutGroup::Kind::Column);
  column.fitHeight = true;
  for (int row = 0; row < rows; ++row) {
    Node& item = NewRect("row " + std::to_string(row), {viewport.x, rowHeight}, Vec2(0), &content);
    item.Add<Image>().raycastTarget = true;
    item.Add<PointerLog>(log);
  }
  column.Rebuild();

  ScrollView& view = list.Add<ScrollView>();
  view.content = content;
  return view;
}

}  // namespace tavik
