// A node may be destroyed from any callback that it is the reason for; what follows must not reach it.

#include "core/events/event_dispatcher.h"
#include "engine/input_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavik {
namespace {

using Lifetime = InputTest;

class Wallet : public Component {
 public:
  explicit Wallet(std::vector<std::string>& log) : log_(log) {}

  void OnEnable() override { GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &Wallet::Show); }

  /// Takes its own node, and the other's, with it on the first change.
  void Show(int coins) {
    log_.push_back(node().name + " " + std::to_string(coins));
    if (other) other->node().Destroy();
    node().Destroy();
  }

  Ref<Wallet> other;

 private:
  std::vector<std::string>& log_;
};

TEST_F(Lifetime, AButtonMayDestroyItsNodeFromItsClickOrItsPress) {
  Node& node = NewRect("close", {100, 100});
  node.Add<Image>().raycastTarget = true;
  Button& button = node.Add<Button>();
  button.onClick.Connect(&button, [&] { node.Destroy(); });
  button.onClick.Connect(&button, Note("second listener"));
  Ref<Node> closed = node;

  Tap(Vec2(0));
  EXPECT_FALSE(closed);
  EXPECT_EQ(log, Log{"second listener"});  // The node was whole until the frame ended.

  Node& held = NewRect("held", {100, 100});
  held.Add<Image>().raycastTarget = true;
  held.Add<PointerLog>(log);
  held.Add<Button>().onClick.Connect(Note("clicked"));
  Ref<Node> pressed = held;
  Press(Vec2(0));
  held.Destroy();
  Frame();
  Release(Vec2(0));
  EXPECT_FALSE(pressed);
  EXPECT_EQ(log, (Log{"second listener", "held down"}));
}

TEST_F(Lifetime, AnEventSubscriberMayDestroyItselfAndTheOthers) {
  Wallet& first = NewNode("first").Add<Wallet>(log);
  Wallet& second = NewNode("second").Add<Wallet>(log);
  first.other = second;
  Ref<Wallet> firstRef = first;
  Ref<Wallet> secondRef = second;

  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, 5);
  RunFrames(1);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, 6);

  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(log, (Log{"first 5", "second 5"}));
}

}  // namespace
}  // namespace tavik
