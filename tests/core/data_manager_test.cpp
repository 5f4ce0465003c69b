/*
 * Pins the rules of the stored game values: first-run defaults, daily resets, bounds, the exchange
 * of silver for coins, timers and the ad configuration. DataManager's static calls write through
 * to Prefs and PlayerData, so the tests read the stored keys as well as the getters.
 * DataInitialize fills in the defaults and resets the daily tasks, so tests that clear Prefs call
 * it again before going on.
 */
#include "core/store/data_manager.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "core/core_signals.h"
#include "core/core_test.h"
#include "core/player/player_data.h"
#include "core/store/ad_config.h"
#include "core/store/day_stamp.h"
#include "core/store/stored_language.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "support/loopback_server.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using CardGameStore = CoreTest;

TEST_F(CardGameStore, FirstRunValuesAreWrittenOnceAndTasksEachDay) {
  NewNode().Add<DataManager>();
  EXPECT_FALSE(DataManager::GetStageStatus(1));
  EXPECT_TRUE(DataManager::GetStageStatus(2));
  EXPECT_TRUE(DataManager::GetToolStatus(0));
  EXPECT_EQ(DataManager::GetVersion(), 1.31f);
  EXPECT_EQ(DataManager::GetJokerPackTime(), 0);

  Wait(2.5);
  const std::pair<const char*, int> stored[] = {
      {"UnDo", 2},      {"Strength", 5},   {"StrengthDay", 6},    {"StrengthTimerMinute", 14},
      {"SaleHour", 10}, {"CanSpin", 1},    {"SaleTimerHour", 32}, {"PiggyBankLevelCount", 1},
      {"TaskDay", 6},   {"SpinSecond", 3}, {"StageLock1", 1},     {"AdTimeYear", 2026},
  };
  for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key), value) << key;

  // Takes the undo count from 2 to 1, so that defaults written a second time would show. The same
  // day must keep both this and the combo of 4; the new day clears only the combo.
  DataManager::ChangeUnDoCount(-1, "");
  Prefs::SetInt("TaskCombo", 4);
  DataManager::DataInitialize();
  EXPECT_EQ(Prefs::GetInt("TaskCombo"), 4);

  SetClock({2027, 1, 1});
  DataManager::DataInitialize();
  EXPECT_EQ(Prefs::GetInt("TaskCombo"), 0);
  EXPECT_EQ(DataManager::GetUnDoCount(), 1);
}

TEST_F(CardGameStore, TheFirstLanguageFollowsTheDevice) {
  // A bare "zh" names no script and gets English. So does "hi", although the stored language
  // "Indian" is sent to the ad server as "hi".
  const std::pair<const char*, const char*> cases[] = {
      {"de", "German"}, {"zh-Hant", "Chinese"}, {"zh", "English"}, {"hi", "English"}, {"", "English"}};
  for (const auto& [device, name] : cases) {
    platform.device.language = device;
    // Makes each case a first run, so that the language stored by the case before cannot stay.
    Prefs::DeleteAll();
    DataManager::DataInitialize();
    EXPECT_EQ(StoredLanguage::Name(), name) << device;
  }
}

TEST_F(CardGameStore, CountsKeepTheirBounds) {
  std::vector<std::string> reports;
  // Joins the parts as they come, which is why the positions below carry their own spaces. Undo
  // reports itself as tool -1.
  CoreSignals::boosterTracking.Connect(
      [&](auto type, auto position, int tool) { reports.push_back(type + position + std::to_string(tool)); });

  DataManager::ChangeToolCount(2, 150, " shop ");
  EXPECT_EQ(Prefs::GetInt("Tool2"), 99);
  DataManager::ChangeToolCount(2, INT_MIN, " play ");
  EXPECT_EQ(DataManager::GetToolCount(2), 0);
  // A change of 0 still reports, and counts as "out".
  DataManager::ChangeUnDoCount(0, " play ");
  EXPECT_THAT(reports, ElementsAre("in shop 2", "out play 2", "out play -1"));

  // The better result comes first: the stars keep their best, 3, while the score takes the latest,
  // 1.
  for (int result : {3, 1}) {
    DataManager::SetStageStars(12, result);
    DataManager::SetStageScore(12, result);
  }
  EXPECT_EQ(Prefs::GetInt("Stage12Star"), 3);
  EXPECT_EQ(Prefs::GetInt("Stage12Score"), 1);

  // The first two values are cut to their upper bounds, 7 and 60; the farm's capacity is raised to
  // its least, 3.
  DataManager::ChangePiggyBankLevelCount(20);
  DataManager::SetPiggyBankGoldCount(61);
  DataManager::SetFarmCapacity(2);
  EXPECT_EQ(DataManager::GetPiggyBankLevelCount(), 7);
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 60);
  EXPECT_EQ(DataManager::GetFarmCapacity(), 3);
}

TEST_F(CardGameStore, SilverCarriesIntoCoinsAndBorrowsFromThem) {
  const struct {
    // A coin is worth 1000 silver. A debt borrows one coin more than its whole thousands: -300
    // takes one and leaves 700, -1000 takes two and leaves 1000. The last case needs 51 coins and
    // has 10, so the coins stop at 0 while the silver still ends at 51000 - 50001 = 999.
    int change, coins, silver;
  } cases[] = {{2500, 12, 500}, {999, 10, 999}, {-300, 9, 700}, {-1000, 8, 1000}, {-50'001, 0, 999}};
  for (const auto& [change, coins, silver] : cases) {
    PlayerData::current.cointCount = 10;
    Prefs::SetInt("Sliver", 0);
    DataManager::ChangeSliverCount(change);
    EXPECT_EQ(DataManager::GetGoldCount(), coins) << change;
    EXPECT_EQ(DataManager::GetSliverCount(), silver) << change;
  }
}

TEST_F(CardGameStore, TimersRunOnAcrossTheTurnOfAYear) {
  // 2028 is a leap year, so its last day is the 366th rather than the 365th.
  for (int year : {2026, 2028}) {
    SCOPED_TRACE(year);
    SetClock({year, 12, 31, 23, 50, 59});
    Prefs::DeleteAll();
    DataManager::DataInitialize();
    DataManager::SetJokerPackTime();
    DataManager::ResetAnimalTime(3, 0);
    DataManager::showAdTime = 1;
    EXPECT_EQ(DataManager::GetJokerPackTime(), 1200);
    EXPECT_FALSE(DataManager::CanShowAD());

    SetClock({year + 1, 1, 1, 0, 1, 0});
    // From 23:50:59 to 0:01:00 is 601 seconds, which leaves 599 of the 1200.
    EXPECT_EQ(DataManager::GetJokerPackTime(), 599);
    // The clock's minutes went from 23:50 to 0:01, which makes 11, though 601 seconds hold only 10
    // whole minutes.
    EXPECT_EQ(DataManager::GetAnimalTime(3, 0), 11);
    EXPECT_EQ(DayStamp::Load("3Animal0Time_").SecondsSince(), 601);
    EXPECT_TRUE(DataManager::CanShowAD());

    MoveClock(600);
    // 1201 seconds have passed by now, and the time left stops at 0 instead of going below it.
    EXPECT_EQ(DataManager::GetJokerPackTime(), 0);
  }
  // A stamp absurdly far back gives the largest int instead of overflowing.
  EXPECT_EQ((DayStamp{INT_MIN, INT_MIN, 0, 0}.SecondsSince()), INT_MAX);
}

TEST_F(CardGameStore, OlderLivesAreNotLostWhileUnlimited) {
  DataManager::ChangeStrengthCount(9);
  DayStamp backDated = DayStamp::Now();
  // Unlimited lives last 24 hours. With 18 of them used up, a second short of 6 more still spares
  // the life, and the next second ends it.
  backDated.hour -= 18;
  backDated.Save("UnLimitLife_");

  MoveClock(6 * 3600 - 1);
  DataManager::ChangeStrengthCount(-1);
  EXPECT_EQ(DataManager::GetStrengthCount(), 5);
  MoveClock(1);
  DataManager::ChangeStrengthCount(-1);
  EXPECT_EQ(DataManager::GetStrengthCount(), 4);
}

TEST_F(CardGameStore, TheAdConfigurationComesFromTheServerOrIsTheDefault) {
  const LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/ad/get_ad_config.php", [](const httplib::Request& in, httplib::Response& out) {
      // The package holds an "&", so it matches only if the request escapes it.
      const bool known = in.get_param_value("package") == "7&1" && in.get_param_value("lang") == "hi";
      // The space before and the line break after the reply must not spoil it. Its fourth number
      // is the download level, here 4.
      out.body = known ? " false*1*2*3*4*5\n" : "<html>";
    });
  });
  auto& manager = NewNode().Add<DataManager>();
  RunFrames(2);
  // No server has been set yet, so this is the default.
  EXPECT_EQ(DataManager::showDownloadAdLevel, 10);

  Settings::Overlay({{"adConfig", {{"server", server.Site()}, {"package", "7&1"}}}});
  // The good reply comes first, so that the failed one must put back 10 rather than leave the 4.
  for (const auto& [language, level] : {std::pair{"Indian", 4}, {"", 10}}) {
    Prefs::SetString("Language", language);
    manager.GetFullAdData();
    RunFrames(2);
    EXPECT_EQ(DataManager::showDownloadAdLevel, level);
  }

  EXPECT_EQ(AdConfigReply::Parse("true*3*8*3*10*1"), AdConfigReply{});
  // In turn: nothing at all, one number too few, a letter after a digit, and a number too large
  // for an int.
  for (auto text : {"", "true*1*2*3*4", "true*1*2x*3*4*5", "true*1*2*3*4*99999999999"}) {
    EXPECT_FALSE(AdConfigReply::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace tavik
