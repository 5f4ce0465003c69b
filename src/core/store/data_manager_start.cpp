// What the DataManager component does when it is created: the first run and the ad configuration.

#include <fmt/format.h>

#include <algorithm>

#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/ad_config.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "core/store/stored_language.h"
#include "engine/assets/http.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/base/date_time.h"

namespace tavik {
namespace {

constexpr float kInstallVersion = 1.31f;
constexpr int kFirstUndoCount = 2;
constexpr int kDebugCoins = 1000;

// Clears the progress and bonus of each daily task, then records the day it was done for.
// DataInitialize compares that record with the current date.
void ResetDailyTasks(DateTime today) {
  for (auto key :
       {"TaskLevel", "TaskLevelBonus", "TaskCombo", "TaskComboBonus", "TaskFish", "TaskFishBonus"}) {
    Prefs::SetInt(key, 0);
  }
  Prefs::SetInt("TaskYear", today.Year());
  Prefs::SetInt("TaskDay", today.DayOfYear());
}

void StartTimers(DateTime now) {
  DayStamp::Now().Save("Strength");
  // Fourteen minutes and sixty seconds together make the full fifteen minutes of strengthRecover.
  Prefs::SetInt("StrengthTimerMinute", DataManager::strengthRecover - 1);
  Prefs::SetInt("StrengthTimerSecond", 60);

  DataManager::StartSaleTimer();
  // An end time of now leaves no seconds to run, so the joker offer starts out closed, while the
  // sale above starts open.
  DayStamp::Now().Save("JokerPackTime");

  Prefs::SetInt("AdTimeYear", now.Year());
  Prefs::SetInt("AdTimeDay", now.DayOfYear());
  // Only the hour is kept, so a first run at 10:40 counts as 10:00 when CanShowAD measures the
  // time since.
  Prefs::SetInt("AdTimeHour", now.Hour());
}

void GiveTestTools() {
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) {
    // Goes through the normal setter, so these test tools are also reported to tracking, with
    // "test" as their place.
    DataManager::ChangeToolCount(tool, 1, "test");
    DataManager::SetToolStatus(tool, false);
  }
}

void WriteFirstRunValues(DateTime now) {
  // This flag keeps later starts from writing these values again, which would reset lives, undos
  // and silver.
  Prefs::SetInt("First", 1);
  Prefs::SetFloat("Version", kInstallVersion);
  Prefs::SetString(StoredLanguage::kKey, StoredLanguage::SystemName());
  Prefs::SetInt("PiggyBankLevelCount", 1);
  Prefs::SetInt("Sliver", 0);
  Prefs::SetInt("Strength", DataManager::GetSteengthMax());
  Prefs::SetInt("UnDo", kFirstUndoCount);
  Prefs::SetInt("FishPoolCapacity", 1);
  Prefs::SetInt("CanSpin", 1);
  // An absent key means locked, so the first stage has to be unlocked explicitly or no stage would
  // be open.
  DataManager::SetStageStatus(1, false);

  StartTimers(now);
  ResetDailyTasks(now);
  if (DataManager::isTest) GiveTestTools();
}

// Empty, which makes a failed request, when no server is set.
std::string AdConfigUrl() {
  const std::string server = Settings::Address("adConfig.server");
  if (server.empty()) return "";

  return fmt::format("{}/ad/get_ad_config.php?package={}&lang={}", server,
                     Http::Escape(Settings::Text("adConfig.package")), StoredLanguage::Code());
}

}  // namespace

// The first-run values go in before anything else here starts; the request and the wheel's counter
// then run on without holding up creation.
void DataManager::OnCreate() {
  DataInitialize();
  GetFullAdData();
  InvokeRepeating(0, 1, [this] { SetSpinSecond(); });
}

void DataManager::DataInitialize() {
  const DateTime now = DateTime::Now();
  // One reading of the clock serves both steps. A first run records today for the tasks, so the
  // check below then finds them current.
  if (Prefs::GetInt("First") == 0) WriteFirstRunValues(now);

  // Year and day are compared separately. Day 366 of one year followed by day 1 of the next fails
  // on the year and resets the tasks. A clock set back within the same year leaves them alone,
  // because the stored day is then the later one.
  const bool tasksAreOfToday =
      Prefs::GetInt("TaskYear") >= now.Year() && Prefs::GetInt("TaskDay") >= now.DayOfYear();
  if (!tasksAreOfToday) ResetDailyTasks(now);
}

void DataManager::GetFullAdData() {
  StartRoutine(LoadUrl());
}

Routine DataManager::LoadUrl() {
  const HttpRequest request = Http::Get(AdConfigUrl());
  // The lambda may hold a reference to the request because the routine keeps its locals alive
  // while it is suspended.
  co_await Until([&] { return request.IsDone(); });

  // Starts from the built-in values, which stand if the request fails or the answer cannot be
  // parsed. A partly read answer is never mixed in.
  AdConfigReply reply;
  if (request.Ok()) reply = AdConfigReply::Parse(request.Body()).value_or(reply);

  showFullAd = reply.showFullAd;
  showFullAdRate = reply.showFullAdRate;
  showFullAdLevel = reply.showFullAdLevel;
  showDownloadAdRate = reply.showDownloadAdRate;
  showDownloadAdLevel = reply.showDownloadAdLevel;
  showAdTime = reply.showAdTime;
}

bool DataManager::CanShowAD() {
  if (isTest) return true;

  // An absent year reads as 0, which is no valid year, so it is raised to 1 before the date is
  // built.
  const int year = std::clamp(Prefs::GetInt("AdTimeYear"), 1, DateTime::MaxValue().Year());
  // Days of the year count from 1, hence the subtraction: day 32 adds 31 days to 1 January and
  // gives 1 February.
  const DateTime firstRun =
      DateTime(year, 1, 1).AddDays(Prefs::GetInt("AdTimeDay") - 1.0).AddHours(Prefs::GetInt("AdTimeHour"));
  return (DateTime::Now() - firstRun).TotalHours() >= showAdTime;
}

void DataManager::HackGold() {
  PlayerData::current.AddCoin(kDebugCoins, "", "free", true);
}

void DataManager::UnlockToolTest() {
  constexpr int kMagicWand = 1;
  // The index is sent before the panel is entered, and goes out even when there is no panel
  // manager to show it.
  CoreSignals::toolUnlockPanelIndex.Emit(kMagicWand);
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::ToolUnLock);
}

}  // namespace tavik
