/*
 * Nodes are built, switched on and off, loaded over and destroyed in a stepped world, to pin down
 * the order of their hooks and what survives. Recorder writes its node's name with each hook into
 * the fixture's log, so a whole life reads as one list. The later tests check listeners tied to an
 * owner, and how places and sizes carry through parents and anchors. Destroy takes effect when a
 * frame is stepped, not at the call.
 */
#include "engine/world_fixture.h"

namespace tavik {
namespace {

using SceneTest = WorldTest;

class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}

  void OnCreate() override { Write("create"); }
  void OnEnable() override { Write("enable"); }
  void Start() override { Write("start"); }
  void Update() override { Write("update"); }
  void LateUpdate() override { Write("late"); }
  void OnDisable() override { Write("disable"); }
  void OnDestroy() override { Write("destroy"); }

 private:
  void Write(const std::string& hook) { log_.push_back(node().name + " " + hook); }

  std::vector<std::string>& log_;
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndRunInOrder) {
  const Ref<Node> node = Instantiate([&](Node& made) {
    // The name is set after the component is added, yet the log says "a create": the hooks wait
    // until this function returns.
    made.Add<Recorder>(log);
    made.name = "a";
  });
  RunFrames(1);
  // The next frame still runs update and late update on the node before it is disabled and
  // destroyed.
  node->Destroy();
  EXPECT_TRUE(node);
  RunFrames(1);

  EXPECT_FALSE(node);
  EXPECT_THROW(node->Path(), std::logic_error);
  EXPECT_EQ(log, (Log{"a create", "a enable", "a start", "a update", "a late", "a update", "a late",
                      "a disable", "a destroy"}));
}

TEST_F(SceneTest, NothingRunsUnderAnInactiveNode) {
  Node& parent = NewNode();
  parent.SetActive(false);
  parent.AddChild("a").Add<Recorder>(log);
  RunFrames(2);
  EXPECT_EQ(log, Log{});

  // Create and enable run at once, but start waits for a frame, so it comes only after the second
  // enable.
  parent.SetActive(true);
  parent.SetActive(false);
  RunFrames(2);
  parent.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(log, (Log{"a create", "a enable", "a disable", "a enable", "a start", "a update", "a late"}));
}

TEST_F(SceneTest, ALoadDestroysTheOldSceneFirstAndSparesKeptNodes) {
  world.RegisterScene("next", [&](Node& root) { root.AddChild("new").Add<Recorder>(log); });
  NewNode("old").Add<Recorder>(log);
  const Ref<Node> kept = NewNode("services").AddChild("clock");
  kept->KeepAcrossLoads();
  log.clear();

  world.LoadSceneNow("next");

  EXPECT_EQ(log, (Log{"old disable", "old destroy", "new create", "new enable", "new start"}));
  EXPECT_EQ(world.Find("/services/clock"), kept.Get());
  EXPECT_EQ(world.Find("/old"), nullptr);
  EXPECT_THROW(world.LoadScene("nowhere"), std::runtime_error);
}

TEST_F(SceneTest, AListenerEndsWithItsOwnerEvenWhenItDestroysThatOwner) {
  Signal<> signal;
  Node& node = NewNode();
  node.AddChild("child").Destroy();
  signal.Connect(&node, [&] { node.Destroy(); });
  signal.Connect(&node, [&] { log.push_back(node.name); });
  const Action guarded = node.Guard(Note("late answer"));

  // The second listener still runs, because the node destroyed by the first stays whole until the
  // frame. After that, neither the signal nor the guarded action does anything.
  signal.Emit();
  RunFrames(1);
  signal.Emit();
  guarded();

  EXPECT_EQ(log, Log{"node"});
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlace) {
  Node& board = NewNode();
  board.SetLocalPosition({1, 2, 0});
  board.SetLocalScale(0.5f);
  board.SetLocalAngles({0, 0, 90});
  Node& card = board.AddChild("card");
  card.SetLocalPosition({4, 0, -2});
  card.SetLocalAngles({0, 180, 0});
  const Vec3 corner = card.ToWorld({1, 1, 0});
  // Half scale makes (4, 0, -2) into (2, 0, -1), the quarter turn makes it (0, 2, -1), and the
  // board's place adds (1, 2, 0).
  EXPECT_NEAR_POINT(card.Position(), Vec3(1, 4, -1));

  card.SetParent(nullptr);
  // Writing back the angles just read must leave the rotation as it was.
  card.SetLocalAngles(card.LocalAngles());

  EXPECT_NEAR_POINT(Vec3(card.WorldMatrix() * Vec4(1, 1, 0, 1)), corner);
  EXPECT_THROW(board.SetParent(&board.AddChild("below")), std::logic_error);
}

TEST_F(SceneTest, ChildrenFollowTheirAnchors) {
  Node& window = NewNode();
  window.SetSize({200, 100});
  Node& corner = window.AddChild("corner");
  corner.SetAnchor({1, 1});
  corner.SetAnchoredPosition({-10, -10});
  Node& face = window.AddChild("face");
  face.Stretch({5, 5});

  window.SetSize({400, 300});

  // The window's corner is now at (200, 150), less 10 each way; the stretched face loses a margin
  // of 5 on each side.
  EXPECT_NEAR_POINT(corner.LocalPosition(), Vec3(190, 140, 0));
  EXPECT_NEAR_POINT(face.Size(), Vec2(390, 290));
}

}  // namespace
}  // namespace tavik
