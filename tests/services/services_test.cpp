/*
 * Drives purchases, analytics, notifications, the host bridge and ads through a booted game, and
 * checks the report lines they leave, the player's data and the files on disk. A purchase opens a
 * dialog, a tap on Accept or Decline answers it, and the callback then runs during later frames,
 * hence the short waits. Reports hands out the lines gathered since its last call, so tests call
 * it once with the result ignored to discard what the boot wrote. Scene matters as well: host
 * answers are taken in the Game scene and stay on disk while the home is open.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "engine/assets/files.h"
#include "engine/assets/prefs.h"
#include "engine/ui/text.h"
#include "scenes/kit/kit.h"
#include "services/ads/ad_placeholders.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/event_records.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"
#include "services/host/system_notify.h"
#include "services/host/system_porting.h"
#include "services/notifications/my_notification.h"
#include "services/purchases/iap_manager.h"
#include "services/tester.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Outside : public JourneyTest {
 protected:
  // Starts a purchase and returns with its dialog still open, so log gains nothing until the
  // dialog is answered or the store refuses. The callbacks copy id because they can run after this
  // method has returned.
  void Buy(const std::string& id) {
    IAPManager::Instance().PurchaseButtonClick(
        id, [this, id](const Product&) { log.push_back(id); }, [this](auto&&...) { log.push_back("fail"); });
    Wait(0.1);
  }

  // Lines with another prefix are lost, not kept for a later call, because Reports has already
  // handed them out. Check two prefixes from the same stretch with one call to Reports.
  Names ReportsOf(const std::string& prefix) {
    Names lines = Reports();
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
  }
};

TEST_F(Outside, PurchasesRunOneAtATimeThroughTheDialog) {
  BootToHome();
  Reports();
  Buy("removeads");
  // Asked for while the first dialog is open, this purchase is ignored: it adds no entry to log
  // and no analytics line. The four lines expected below are start and fail for removeads, then
  // start and succeed for coinpackage1.
  Buy("starterpack");
  EXPECT_TRUE(Shows("no money is charged"));
  TapOn("Decline");
  Buy("coinpackage1");
  TapOn("Accept");

  EXPECT_EQ(log, (Names{"fail", "coinpackage1"}));
  EXPECT_FLOAT_EQ(PlayerData::current.tempData.spentIAP, 1.99f);
  EXPECT_THAT(
      ReportsOf("analytics"),
      ElementsAre(R"(analytics iap_tracking {"poisition":"","iap_name":"removeads","result":"start"})",
                  HasSubstr("fail"), HasSubstr("start"), HasSubstr("succeed")));

  // The first request stays pending for good, so the second must not reach the store, which leaves
  // one store line instead of two.
  Sandbox::Get().conditions.storeNeverAnswers = true;
  Buy("piggybank");
  Buy("piggybank");
  EXPECT_EQ(ReportsOf("store").size(), 1u);
}

// Paid for in a run that stopped before the goods were given: the start gives them, and the store finishes
// the purchase, so that the next buy of the product is a purchase of its own.
TEST_F(Outside, AnUnfinishedPurchaseIsGivenAtTheStartAndFinished) {
  // Written before the boot, which is when the file is read; it holds one product id per line.
  Files::Write("sandbox/unfinished_purchases.txt", "starterpack\n");
  BootToHome();
  EXPECT_TRUE(PlayerData::current.purchasedStartPack);
  EXPECT_THAT(ReportsOf("store"), Contains(HasSubstr(R"(finish {"product":"starterpack"})")));

  Buy("starterpack");
  EXPECT_TRUE(Shows("Test store"));
  // Still empty because the new dialog is waiting for an answer. A purchase left unfinished would
  // have been given without one.
  EXPECT_EQ(log, Names{});
}

TEST_F(Outside, AnOfflineStoreDeclinesThePayment) {
  BootToHome();
  Do("network off");
  Buy("coinpackage1");
  EXPECT_EQ(log, Names{"fail"});
  EXPECT_TRUE(Shows("The store cannot be reached"));
  // The same session recovers: the next purchase gets its dialog without a restart.
  Do("network on");
  Buy("coinpackage1");
  EXPECT_TRUE(Shows("no money is charged"));
}

TEST_F(Outside, AStoreThatIsDownSellsNothing) {
  Boot();
  // Set between the boot and the first long wait, so the store is already down when the game tries
  // to reach it. The purchase then ends without either callback, and the price stays at its
  // placeholder.
  Sandbox::Get().conditions.storeDown = true;
  Wait(3);
  Buy("removeads");
  EXPECT_EQ(IAPManager::Instance().GetLocalizedPrice("removeads"), "...");
  EXPECT_EQ(log, Names{});
}

TEST_F(Outside, EventsKeepTheirNamesOrderAndTypes) {
  BootToHome();
  PlayerData::current.solitaireData.lastLevelPlay = 15;
  Reports();

  // The level goes out as the number 15 but the turn count as the string "7", and a booster index
  // of -1 is reported as "undo". Level 15 counts as "hard", where level 3 in the table test below
  // is "normal".
  TrackingClass::LevelActionTracking("undo_button", -1, 7);
  EXPECT_THAT(Reports(),
              ElementsAre(R"(analytics level_tracking {"tracking_type":"action","tracking_lv_current":15,)"
                          R"("tracking_button":"undo_button","tracking_turnplay":"7",)"
                          R"("tracking_booster_name":"undo","tracking_lv_type":"hard"})",
                          R"(user_property level_max {"value":"15"})", HasSubstr("total_session"),
                          HasSubstr("total_duration_play"), R"(user_property user_iap {"value":"no"})"));

  // A negative change is reported as "out". Here the level is a string, unlike in level_tracking,
  // so the two events must not share one way of writing it.
  DataManager::ChangeToolCount(5, -1, "bar");
  EXPECT_THAT(Reports(),
              Contains(R"(analytics booster_tracking {"tracking_type":"out","tracking_name":"bar",)"
                       R"("tracking_lv_current":"15","tracking_booster_name":"destroy_card"})"));

  ReportStep(LevelStep::Pass);
  ReportBoosterUse("InGameBooster_Undo");
  // Taken as structured data because the json parameter is itself a string of JSON. Indexes 0 and
  // 1 hold only because the Reports call above emptied the list. A plain step has an empty string
  // as its value, while a booster adds one more level of nesting.
  const Json steps = Do("reports").at("reports");
  EXPECT_EQ(steps[0]["params"]["json"], R"({"LEVEL: 15":{"Pass":""}})");
  EXPECT_EQ(steps[1]["params"]["json"], R"({"LEVEL: 15":{"UseBooster":{"InGameBooster_Undo":""}}})");
}

struct EventCase {
  // Wrapped in a function so that building the table sends nothing; each event goes out when its
  // turn comes in the loop.
  std::function<void()> send;
  const char* report;
};

// Each event once, as the driver gives it: the service, the name, and the parameters in their order, numbers
// as numbers.
TEST_F(Outside, EveryOperationReportsItsOwnShape) {
  BootToHome();
  PlayerData::current.solitaireData.lastLevelPlay = 3;
  // Makes the ad event report "tracking_internet" as "False".
  Do("network off");
  const EventCase cases[] = {
      {[] { TrackingClass::LevelStartTracking("play_btn", -1); },
       R"(analytics level_tracking {"tracking_type":"start","tracking_lv_current":3,"tracking_button":"play_btn",)"
       R"("tracking_booster_name":"undo","tracking_lv_type":"normal"})"},
      {[] { TrackingClass::LevelEndTracking("none", "win", 12); },
       R"(analytics level_tracking {"tracking_type":"end","tracking_status":"win","tracking_lv_current":3,)"
       R"("tracking_button":"none","tracking_turnplay":"12"})"},
      {[] { TrackingClass::AdsTracking("ads_reward", "home", "fail"); },
       R"(analytics ad_tracking {"tracking_type":"ads_reward","tracking_position":"home","tracking_name":"ads_reward",)"
       R"("tracking_result":"fail","tracking_internet":"False","tracking_remove_ads":""})"},
      {[] { TrackingClass::IapTracking("", "removeads", "start"); },
       R"(analytics iap_tracking {"poisition":"","iap_name":"removeads","result":"start"})"},
      {[] { TrackingClass::CoinTracking("in", "shop", "pack", "500"); },
       R"(analytics coin_tracking {"tracking_type":"in","tracking_name":"shop","tracking_item":"pack",)"
       R"("tracking_value":"500"})"},
      {[] { TrackingClass::BoosterTracking("in", "systemnoti", 6); },
       R"(analytics booster_tracking {"tracking_type":"in","tracking_name":"systemnoti","tracking_lv_current":"3",)"
       R"("tracking_booster_name":"None"})"},
      {[] { ReportStep(LoadingStep::Finish_Loading); },
       R"(second_analytics LOADING {"json":"{\"LEVEL: 3\":{\"Finish_Loading\":\"\"}}"})"},
      {[] { ReportStep(TutorialStep::Room1_Start_Tut_6); },
       R"(second_analytics TUTORIAL_STORY {"json":"{\"LEVEL: 3\":{\"Room1_Start_Tut_6\":\"\"}}"})"},
      {[] { ReportRoomUnlock(2); },
       R"(second_analytics ROOM {"json":"{\"LEVEL: 3\":{\"Unlock_Room_2\":\"\"}}"})"},
      {[] { ReportAdPosition("Open:", "StartGame"); },
       R"(second_analytics Open: {"json":"{\"Position\":\"StartGame\"}"})"},
      {[] { ReportPurchase("PopupStaminaStore:", IAPPackageId::infinityHeart); },
       R"(second_analytics PopupStaminaStore: {"json":"{\"Success_Buy_IAP\":\"infinityheart\"}"})"},
  };
  Reports();
  for (const EventCase& event : cases) {
    event.send();
    const Names reports = Reports();
    // An assertion that stops the test, since front() on an empty list is undefined. Only the
    // first line is compared, because an event can be followed by user_property lines.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), event.report);
  }
}

TEST_F(Outside, APaidPurchaseIsGrantedWithoutItsPopup) {
  BootToHome();
  const Ref<PopupBase> popup = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupNoInternet).Open();
  IAPManager::Instance().PurchaseButtonClick("coinpackage3", [this, popup](const Product&) {
    PlayerData::current.AddCoin(1000, "shop", "coinpackage3", true);
    log.push_back(popup ? "popup" : "coins");
  });
  // Takes the popup away between the request and the payment. The captured reference then tests
  // false, so the callback logs "coins", and the 1000 coins must arrive all the same.
  PopupSystem::Instance().Withdraw(*popup);
  Wait(1);
  TapOn("Accept");
  EXPECT_EQ(log, Names{"coins"});
  EXPECT_EQ(PlayerData::current.cointCount, 1000);
}

TEST_F(Outside, RemindersAreScheduledAtBootAndOnPause) {
  BootToHome();
  // The order is that of sending, not of delivery: the reminder for the 7th comes before the one
  // for the 6th.
  EXPECT_THAT(ReportsOf("notifications send"),
              ElementsAre(HasSubstr("2026-01-07T08:00:00"), HasSubstr("2026-01-06T20:00:00"),
                          HasSubstr("Free coins"), HasSubstr("2026-01-13T10:00:00")));
  // Two pauses follow each other, yet only one notification line may come out of them.
  for (const int seconds : {290, 20}) {
    PlayerData::current.stamina.AddInfinity(seconds);
    Pause();
    Resume();
  }
  EXPECT_THAT(ReportsOf("notifications"), ElementsAre(HasSubstr("unlimited lives")));

  MyNotification::SendPush("Title", "Text", 5, true, "back");
  MyNotification::CancelAllScheduleNotification();
  EXPECT_THAT(ReportsOf("host"),
              ElementsAre(HasSubstr("startSpecial"), HasSubstr("CancelScheduledNotification")));
  // Cancelling leaves an empty list under the key instead of removing it, so a later read still
  // finds valid JSON.
  EXPECT_EQ(Prefs::GetString("notification_data"), R"({"notificationID":[]})");
}

TEST_F(Outside, TheHostSellsAndOnlySoundResultsGrant) {
  BootToHome();
  World::Get().LoadSceneNow("Game");
  SystemPorting::BuyItem(11);
  Wait(0.1);
  EXPECT_THAT(Reports(), Contains(R"(host saveParam {"code":61})"));
  TapOn("Accept");
  EXPECT_EQ(DataManager::GetGoldCount(), 2000);
  EXPECT_EQ(Prefs::GetInt("UnLimitLife_Hour"), -2);
  EXPECT_TRUE(SystemNotify::isVideoReady);

  // Empty text, letters, trailing letters, zero, a negative number and one too large for 32 bits
  // come first and must grant nothing. The repeated 7 does not pay a fixed amount, which is why
  // the totals below are sums of different terms; the leading 2000 is the gold from the purchase
  // above.
  for (const char* result : {"", "x", "7x", "0", "-3", "99999999999", "7", "7", "7", "7", "7", "14"}) {
    Sandbox::Get().host.Post("notifyItemBought", result);
  }
  Wait(0.1);
  EXPECT_EQ(DataManager::GetGoldCount(), 2000 + 5500 + 12000 + 25000 + 65000 + 15);
  EXPECT_EQ(DataManager::GetToolCount(0), 1 + 1 + 3 + 5 + 8 + 1);

  // Without a host, EnterStage carries on quietly while OpenShare throws, so a caller of OpenShare
  // has to be ready for the exception.
  Sandbox::Get().conditions.hostMissing = true;
  EXPECT_NO_THROW(SystemPorting::EnterStage(12));
  EXPECT_THROW(SystemPorting::OpenShare(), std::runtime_error);
}

// The game may be gone between the payment and the goods: the home scene takes no host answers.
TEST_F(Outside, AHostPurchaseWaitsOnDiskForTheGame) {
  BootToHome();
  SystemPorting::BuyItem(5);
  Wait(0.1);
  TapOn("Accept");
  Wait(1);
  // One JSON array per line, the method name and then its argument, each closed by a newline. The
  // answer stays here because the home is still the open scene.
  EXPECT_EQ(Files::Read("sandbox/host_answers.jsonl"), "[\"notifyItemBought\",\"5\"]\n");
  EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

TEST_F(Outside, AHostPurchaseKeptFromTheLastRunIsGrantedOnce) {
  // The second line is not JSON; it must neither block the grant from the first nor stay behind in
  // the file.
  Files::Write("sandbox/host_answers.jsonl", "[\"notifyItemBought\",\"5\"]\nnot a line\n");
  BootToHome();
  World::Get().LoadSceneNow("Game");
  Wait(1);
  EXPECT_EQ(DataManager::GetGoldCount(), 2000);
  // Emptied once the answer is taken, otherwise the next start would grant the same purchase
  // again.
  EXPECT_EQ(Files::Read("sandbox/host_answers.jsonl"), "");
}

// The save handler runs after each grant, so a crash right after it loses nothing.
TEST_F(Outside, AGrantIsSavedAtOnce) {
  BootToHome();
  // The callback only sets the value and does not save, so finding it on disk shows that the
  // purchase code saved after the callback. A missing file reads as empty text and fails the check
  // instead of throwing.
  IAPManager::Instance().PurchaseButtonClick("removeads", [](const Product&) { Prefs::SetInt("Bought", 1); });
  Wait(0.1);
  TapOn("Accept");
  EXPECT_THAT(Files::Read("preferences.json").value_or(""), HasSubstr(R"("Bought")"));

  World::Get().LoadSceneNow("Game");
  Wait(0.1);
  Sandbox::Get().host.Post("notifyItemBought", "14");
  Wait(0.1);
  EXPECT_THAT(Files::Read("preferences.json").value_or(""), HasSubstr(R"("IsFirstGoBought")"));
}

TEST_F(Outside, EveryAnswerComesOnTheMainThread) {
  BootToHome();
  PlayerData::current.solitaireData.lastLevelPlay = 20;
  std::vector<std::thread::id> threads;
  const auto note = [&threads] { threads.push_back(std::this_thread::get_id()); };

  AdvertisementManager::Instance().ShowInterstitial("replay", note);
  Wait(0.5);
  Back();
  // The same function fills both callback slots, so whichever outcome the video has is noted once.
  AdvertisementManager::Instance().ShowRewardedVideo(note, note, "daily_bonus");
  Wait(3.5);
  Back();
  IAPManager::Instance().PurchaseButtonClick("coinpackage1", [&](const Product&) { note(); });
  Wait(0.1);
  TapOn("Accept");
  World::Get().LoadSceneNow("Game");
  // Connected after the scene change and before the post, so that the answer finds a listener.
  SystemNotify::OnBought.Connect(note);
  Sandbox::Get().host.Post("notifyItemBought", "1");
  Wait(0.5);

  // Comparing whole lists checks the count too: one answer each from the interstitial, the video,
  // the purchase and the host.
  EXPECT_EQ(threads, std::vector(4, std::this_thread::get_id()));
}

// Listens to flower and coin changes with one handler, so a single entry in seen shows that
// exactly one of the two events was raised, and once.
class FlowerWatch : public Component {
 public:
  void OnCreate() override {
    GlobalEvents().RegisterEvent(GlobalEventId::FlowerChange, this, &FlowerWatch::Saw);
    GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &FlowerWatch::Saw);
  }
  void Saw(int count) { seen.push_back(count); }
  std::vector<int> seen;
};

TEST_F(Outside, TheDevelopersComponentsDoWhatTheirButtonsSay) {
  BootToHome();
  Node& bench = World::Get().SceneRoot().AddChild("Bench");
  auto& tester = bench.Add<Tester>();
  auto& watch = bench.Add<FlowerWatch>();
  auto& push = bench.Add<TestPush>();
  push.textCallBack = Kit::AddLabel(bench, "Callback", "", {}, {400, 60});
  RunFrames(1);

  const int flowers = PlayerData::current.flowerCount;
  tester.hackcoin();
  EXPECT_EQ(PlayerData::current.flowerCount, flowers + Tester::kFlowers);
  EXPECT_EQ(watch.seen, std::vector{flowers + Tester::kFlowers});
  World::Get().LoadSceneNow("Game");
  RunFrames(1);
  // The components must outlive the scene change; push sits on the same node and is used again
  // below.
  EXPECT_TRUE(World::Get().FindComponent<Tester>());

  Reports();
  push.SendNormal();
  push.SendSpecial();
  push.CancelDisplayed();
  push.CancelScheduled();
  Sandbox::Get().host.launchExtras["call_back"] = "special noti";
  push.ShowCallback();
  EXPECT_EQ(push.textCallBack->GetText(), "Call back: special noti");
  // The launch extra is used up by the first call, so the second shows an empty text.
  push.ShowCallback();
  EXPECT_THAT(ReportsOf("host"),
              ElementsAre(HasSubstr(R"(start {"context")"), HasSubstr(R"("title":"This is tittle1")"),
                          HasSubstr("clearAllNotification"), HasSubstr("CancelScheduledNotification"),
                          HasSubstr("CancelScheduledNotification")));
  EXPECT_EQ(push.textCallBack->GetText(), "Call back: ");

  AppNativeAdManager& native = AppNativeAdManager::Instance();
  native.OpenFakeAds();
  EXPECT_THAT(platform.device.openedLinks,
              ElementsAre("https://store.example/store/apps/details?id=com.tavik.other"));
}

}  // namespace
}  // namespace tavik
