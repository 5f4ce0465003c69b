/*
 * Queues window events and turns them, once a frame, into state that other code polls and into
 * calls on the pointer dispatcher. Feed only stores an event; BeginFrame clears the previous
 * frame's state and then applies events in the order they came. The pointer's position, whether it
 * is held and who took the press outlast the frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/input/pointer_dispatcher.h"
#include "engine/render/screen.h"

namespace tavik {
namespace {

struct FedEvent {
  WindowEvent event;
  Vec2 point;
};

struct Frame {
  bool pointerDown = false;
  bool pointerUp = false;
  bool wheel = false;
  std::vector<Key> keys;
  std::string text;
};

struct State {
  std::deque<FedEvent> waiting;
  Frame frame;
  Vec2 position{0};
  bool held = false;
  bool uiTookPress = false;
  PointerDispatcher dispatcher;
} state;

void Apply(const WindowEvent& event, Vec2 point) {
  switch (event.type) {
    case WindowEvent::Type::PointerDown:
      state.position = point;
      state.frame.pointerDown = state.held = true;
      state.uiTookPress = state.dispatcher.Press(point);
      return;
    case WindowEvent::Type::PointerMove:
      state.position = point;
      return state.dispatcher.Move(point);
    case WindowEvent::Type::PointerUp:
      state.position = point;
      state.frame.pointerUp |= std::exchange(state.held, false);
      return state.dispatcher.Release(point);
    case WindowEvent::Type::Wheel:
      state.frame.wheel = true;
      return state.dispatcher.Wheel(point, event.wheel);
    case WindowEvent::Type::Text:
      state.frame.text += event.text;
      return;
    case WindowEvent::Type::KeyDown:
      return state.frame.keys.push_back(event.key);
    default:
      return;
  }
}

}  // namespace

bool Input::PointerDown() {
  return state.frame.pointerDown;
}
Vec2 Input::PointerPosition() {
  return state.position;
}
bool Input::UiTookPress() {
  return state.uiTookPress;
}
bool Input::KeyDown(Key key) {
  return std::ranges::count(state.frame.keys, key) > 0;
}
const std::string& Input::TypedText() {
  return state.frame.text;
}
void Input::ConsumeKey(Key key) {
  std::erase(state.frame.keys, key);
}

bool Input::AnyInput() {
  return state.held || state.frame.wheel || !state.frame.keys.empty() || !state.frame.text.empty();
}

void Input::Feed(const WindowEvent& event, PixelSize window) {
  // Converted on arrival, with the window size of that moment, so a later resize does not shift a
  // point that is still waiting.
  state.waiting.push_back({event, Screen::FromWindow({event.x, event.y}, window)});
}

void Input::BeginFrame() {
  // Of a fed move, press and release, this frame takes the move and the press, and the next one
  // takes the release.
  state.frame = {};
  // A press or a key ends the frame's share, so that the frame sees it where and when it happened.
  while (!state.waiting.empty() && !state.frame.pointerDown && state.frame.keys.empty()) {
    // Taken off the queue before it is applied, because a handler that it reaches may call Cancel,
    // which empties the queue.
    const FedEvent fed = std::move(state.waiting.front());
    state.waiting.pop_front();
    Apply(fed.event, fed.point);
  }
}

void Input::Cancel() {
  state.waiting.clear();
  state.held = false;
  state.dispatcher.Cancel();
}

}  // namespace tavik
