/*
 * Tests the event bus, singletons, delayed actions, the object pool and the date helpers. The bus
 * tests share one global dispatcher, so the registrations made there are not bound to a test. The
 * others run on a simulated world in which scenes are replaced and time passes by Wait or
 * RunFrames, and they look at what survives.
 */
#include "core/core_test.h"
#include "core/events/event_dispatcher.h"
#include "core/utility/date_time_utility.h"
#include "core/utility/execute_utility.h"
#include "core/utility/persistent_objects.h"
#include "core/utility/template_pool.h"

namespace tavik {
namespace {

using enum GlobalEventId;
using testing::ElementsAre;

// A subscriber that notes what it is called with. It derives from Object, which lets the
// dispatcher tell a destroyed subscriber from a living one.
struct Counter : Object {
  void Show(int coins) { shown.push_back(coins); }
  void Run(const CountUp& countUp) { shown.push_back(countUp.total); }
  void Clear() { shown.push_back(0); }
  // Takes the object's own Show off the bus, for use while a notification is being delivered.
  void Leave() { GlobalEvents().RemoveEvent(CoinChange, this, &Counter::Show); }

  std::vector<int> shown;
};

TEST(EventBus, RemovesOneRegistrationOfTheSameSubscriberAndMethod) {
  Counter counter;
  Counter other;
  GlobalEvents().RegisterEvent(CoinChange, &counter, &Counter::Show);
  GlobalEvents().RegisterEvent(CoinChange, &counter, &Counter::Clear);
  GlobalEvents().RegisterEvent(CoinChange, &counter, &Counter::Show);
  GlobalEvents().RegisterEvent(CoinAnimChange, &counter, &Counter::Run);

  // Show was registered twice and one of the two goes, so the 7 arrives once.
  GlobalEvents().RemoveEvent(CoinChange, &counter, &Counter::Show);
  // Leave was not registered and the other counter has no registration, so neither call changes
  // anything.
  GlobalEvents().RemoveEvent(CoinChange, &counter, &Counter::Leave);
  GlobalEvents().RemoveEvent(CoinChange, &other, &Counter::Show);
  GlobalEvents().NotifyEvent(CoinChange, 7);
  GlobalEvents().NotifyEvent(CoinAnimChange, CountUp{9});
  // An event without subscribers is simply passed over.
  GlobalEvents().NotifyEvent(StarChange);
  EXPECT_THAT(counter.shown, ElementsAre(7, 0, 9));

  // Show needs an int and no value is sent, so reading the payload throws. That happens before
  // Clear is reached, which is why three entries remain at the end.
  EXPECT_THROW(GlobalEvents().NotifyEvent(CoinChange), std::bad_variant_access);
  GlobalEvents().ClearEvent();
  GlobalEvents().NotifyEvent(CoinChange, 8);
  EXPECT_EQ(counter.shown.size(), 3u);
}

TEST(EventBus, ARemovalCountsFromTheNextNotificationAndTheDeadAreNotCalled) {
  Counter counter;
  auto gone = std::make_unique<Counter>();
  GlobalEvents().RegisterEvent(CoinChange, &counter, &Counter::Leave);
  GlobalEvents().RegisterEvent(CoinChange, &counter, &Counter::Show);
  GlobalEvents().RegisterEvent(CoinChange, gone.get(), &Counter::Show);
  // Destroyed without being unregistered; its entry stays on the bus and is skipped.
  gone.reset();

  // Leave removes Show during this round, but Show still gets the 1. The 2 of the next round no
  // longer reaches it.
  GlobalEvents().NotifyEvent(CoinChange, 1);
  GlobalEvents().NotifyEvent(CoinChange, 2);
  EXPECT_THAT(counter.shown, ElementsAre(1));
}

using Utilities = CoreTest;

TEST_F(Utilities, ASingletonOutlivesScenesAndTheirCopiesAndCanComeBack) {
  const Ref<Timer> first = Timer::Instance();
  EXPECT_EQ(first->node().name, "Timer");

  Ref<Timer> copy;
  LoadScene([&](Node& root) { copy = root.AddChild("Copy").Add<Timer>(); });
  // The newcomer gives way to the timer that already exists, and the Ref to it turns false once it
  // is destroyed.
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Timer::Instance(), first.Get());
  EXPECT_TRUE(Timer::IsInstanceExisting());
  EXPECT_FALSE(Timer::IsInstanceDestroyed());

  first->node().Destroy();
  // Destruction is carried out by the frame, so the state is read after one has run.
  RunFrames(1);
  EXPECT_FALSE(Timer::IsInstanceExisting());
  EXPECT_TRUE(Timer::IsInstanceDestroyed());

  Timer::Instance();
  EXPECT_TRUE(Timer::IsInstanceExisting());
}

TEST_F(Utilities, ASingletonFoundBeforeItsCreationIsKeptToo) {
  Ref<Timer> placed;
  LoadScene([&](Node& root) {
    placed = root.AddChild("Placed").Add<Timer>();
    // The scene is still being built, and Instance() finds the timer placed there instead of
    // making another. Being found is enough for it to outlive the next scene load below.
    EXPECT_EQ(&Timer::Instance(), placed.Get());
  });
  LoadScene();
  EXPECT_TRUE(placed);
  EXPECT_TRUE(Timer::IsInstanceExisting());
}

TEST_F(Utilities, DelayedActionsRunInTurnAndEndWithTheirCaller) {
  auto& caller = NewNode().Add<Component>();
  std::string order;
  ExecuteUtility::ExecuteAfterSeconds(&caller, 5, [&] { order += "never"; });
  ExecuteUtility::ExecuteAfterSeconds(&caller, 1, [&] { order += "b"; });
  // Waits for "b" to follow "a", so "c" also proves the order of the other two, although it was
  // asked for before "a".
  ExecuteUtility::ExecuteWithCondition(
      &caller, 0.1f, [&] { return order == "ab"; }, [&] { order += "c"; });
  ExecuteUtility::ExecuteNextFrame(&caller, [&] { order += "a"; });
  // An empty action is accepted and does nothing.
  ExecuteUtility::ExecuteNextFrame(&caller, nullptr);
  EXPECT_EQ(order, "");

  Wait(2);
  // Switching the caller off after 2 s cancels the action due at 5 s; the next wait goes well past
  // that time.
  caller.node().SetActive(false);
  Wait(5);
  EXPECT_EQ(order, "abc");
}

TEST_F(Utilities, APoolHandsOutItsCopiesAndThenMakesMore) {
  Node& shelf = NewNode();
  TemplatePool pool{.objectTemplate = [](Node& node) { node.name = "Spark"; }, .prepoolCount = 1};
  // Makes the one copy in advance, inactive and under the shelf, and takes the pool's name from
  // the template.
  pool.PreCache(&shelf);
  EXPECT_EQ(pool.name, "Spark");
  EXPECT_FALSE(shelf.Child(0).IsActive());

  EXPECT_EQ(&pool.Get(), &shelf.Child(0));
  EXPECT_TRUE(shelf.Child(0).IsActive());
  // The shelf is used up, so this copy is new and is put in the scene's root instead of under the
  // shelf.
  EXPECT_EQ(pool.Get().Parent(), &world().SceneRoot());
}

TEST_F(Utilities, AWeekBeginsByRegionAndAlwaysEndsOnMonday) {
  for (int day = 5; day <= 11; ++day) {
    // The days run from Monday the 5th to Sunday the 11th. The end is the following Monday at
    // midnight, even for the Monday itself, so it is the first moment outside the week.
    EXPECT_EQ(DateTimeUtility::EndOfWeek({2026, 1, day}), DateTime(2026, 1, 12)) << day;
  }

  const DateTime sunday(2026, 1, 11, 18, 30);
  // The sunday opens its own week while the region starts on Sunday, and the time of day is
  // dropped. With 1, for Monday, the same moment belongs to the week that began on the 5th.
  EXPECT_EQ(DateTimeUtility::LastOfWeek(sunday), DateTime(2026, 1, 11));
  platform.device.region.firstDayOfWeek = 1;
  EXPECT_EQ(DateTimeUtility::LastOfWeek(sunday), DateTime(2026, 1, 5));
}

TEST(CountDownTexts, PadEachPartAndNeverCapTheFirst) {
  // A time already past shows as zero instead of a negative count.
  EXPECT_EQ(DateTimeUtility::ToMinuteSecond(-3), "00:00");
  EXPECT_EQ(DateTimeUtility::ToMinuteSecond(65), "01:05");
  // 6000 s are 100 minutes, which are neither turned into hours nor cut to two digits.
  EXPECT_EQ(DateTimeUtility::ToMinuteSecond(6000), "100:00");
  EXPECT_EQ(DateTimeUtility::ToHourMinuteSecond(3661), "01:01:01");
  EXPECT_EQ(DateTimeUtility::ToHourMinuteSecond(360000), "100:00:00");
  // 90000 s are 86400 + 3600, one day and one hour. The day is written without padding here, while
  // no days at all read 00.
  EXPECT_EQ(DateTimeUtility::ToDayHour(90000), "1d:01h");
  EXPECT_EQ(DateTimeUtility::ToDayHour(3600), "00d:01h");
}

}  // namespace
}  // namespace tavik
