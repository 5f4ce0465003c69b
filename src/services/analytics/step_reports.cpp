/*
 * Turns game steps into small nested JSON texts and passes them to the second analytics service. A
 * step picks its name from a table, Object wraps the name, and ReportAtLevel wraps that again
 * under the last level played. Ad positions and purchases skip the level and go out as one key
 * with a text value.
 */
#include "services/analytics/step_reports.h"

#include <fmt/format.h>

#include "core/player/player_data.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

// The enum value is the index, so the order must match LevelStep exactly: Pass is 3 and reads the
// fourth name. Change the enum and the table together, since nothing checks the index.
constexpr const char* kLevelSteps[] = {"Start_Level", "Start_Level_3Move", "Close_PopupStart", "Pass", "Fail",
                                       "Replay",      "BackHome"};
constexpr const char* kLoadingSteps[] = {"Start_Loading", "Finish_Loading", "ShowOpenAds", "Click_Play",
                                         "Click_Policy"};
constexpr const char* kTutorialSteps[] = {
    "Start_Tutorial_Story", "Finish_Tutorial_Story", "Room1_Start_Tut_1", "Room1_End_Tut_1",
    "Room1_Start_Tut_2",    "Room1_End_Tut_2",       "Room1_Start_Tut_3", "Room1_End_Tut_3",
    "Room1_Start_Tut_4",    "Room1_Start_Tut_5",     "Room1_Start_Tut_6", "Match3_tut_1_1",
    "Match3_tut_1_2",       "Match3_tut_2_1"};

// The default json is a pair of quotes, an empty JSON string, so Object("Pass") gives {"Pass":""}.
// Doubled braces print as single ones.
std::string Object(const std::string& key, const std::string& json = R"("")") {
  return fmt::format(R"({{"{}":{}}})", key, json);
}

void ReportAtLevel(const std::string& event, const std::string& json) {
  const std::string level = fmt::format("LEVEL: {}", PlayerData::current.solitaireData.lastLevelPlay);
  CurrentServices().secondAnalytics->ReportEvent(event, Object(level, json));
}

void ReportValue(const std::string& event, const std::string& key, const std::string& value) {
  // Object inserts its second argument as raw JSON, so a text value needs its quotes added here.
  CurrentServices().secondAnalytics->ReportEvent(event, Object(key, '"' + value + '"'));
}

}  // namespace

void ReportStep(LevelStep step) {
  ReportAtLevel("LEVEL", Object(kLevelSteps[static_cast<int>(step)]));
}

void ReportStep(LoadingStep step) {
  ReportAtLevel("LOADING", Object(kLoadingSteps[static_cast<int>(step)]));
}

void ReportStep(TutorialStep step) {
  ReportAtLevel("TUTORIAL_STORY", Object(kTutorialSteps[static_cast<int>(step)]));
}

void ReportBoosterUse(const std::string& boosterKey) {
  // Three objects nest here: {"LEVEL: 12":{"UseBooster":{"InGameBooster_Undo":""}}}.
  ReportAtLevel("LEVEL", Object("UseBooster", Object(boosterKey)));
}

void ReportRoomUnlock(int roomId) {
  ReportAtLevel("ROOM", Object(fmt::format("Unlock_Room_{}", roomId)));
}

void ReportAdPosition(const std::string& event, const std::string& position) {
  ReportValue(event, "Position", position);
}

void ReportPurchase(const std::string& event, const std::string& productId) {
  ReportValue(event, "Success_Buy_IAP", productId);
}

void SecondAnalyticsActivator::Activate() {
  // The flag is inverted: a new install passes false, later launches pass true. Asking
  // IsFirstLaunch earlier would use up its one true answer.
  CurrentServices().secondAnalytics->Activate(Settings::Text("analytics.apiKey"), !IsFirstLaunch());
}

bool SecondAnalyticsActivator::IsFirstLaunch() {
  if (Prefs::HasKey("IsFirstLaunch")) return false;
  Prefs::SetInt("IsFirstLaunch", 1);
  return true;
}

}  // namespace tavik
