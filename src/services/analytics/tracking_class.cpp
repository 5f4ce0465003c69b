/*
 * Builds the game's analytics events and keeps the player's user properties current. The tracking
 * methods assemble named parameters and hand them to Track, which logs the event and then pushes
 * the properties. Level, spending and session figures come from the current PlayerData at the
 * moment of the call, so update the player data before calling if the event should reflect the
 * change.
 */
#include "services/analytics/tracking_class.h"

#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/utility/saturate.h"
#include "core/utility/service_utility.h"
#include "engine/scene/time.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

// The comparison is strict, so a player whose spending equals this amount is still reported as
// "no".
constexpr float kLeastSpentByAPayer = 0.1f;

int Level() {
  return PlayerData::current.solitaireData.lastLevelPlay;
}

std::string LevelType() {
  // The type is judged for the level after the last one played: with lastLevelPlay at 12, level 13
  // is looked up. A plain + would be undefined behaviour at the largest int.
  return DataManager::isHardLevel(SaturatingAdd(Level(), 1)) ? "hard" : "normal";
}

void Track(const std::string& name, const EventParameters& parameters) {
  LogAnalyticsEvent(name, parameters);
  TrackingClass::UpdateAndPushUserProperties();
}

}  // namespace

void LogAnalyticsEvent(const std::string& name, const EventParameters& parameters) {
  CurrentServices().analytics->LogEvent(name, parameters);
}

void TrackingClass::LevelStartTracking(const std::string& btn, int booster) {
  Track("level_tracking", {{"tracking_type", "start"},
                           {"tracking_lv_current", std::int64_t{Level()}},
                           {"tracking_button", btn},
                           {"tracking_booster_name", GetBoosterName(booster)},
                           {"tracking_lv_type", LevelType()}});
}

// The level goes out as an integer but the turn as text, so turn 7 is sent as "7". Keep the kinds
// stable, as a parameter that changes type is hard to compare with earlier events.
void TrackingClass::LevelActionTracking(const std::string& btn, int booster, int turn) {
  Track("level_tracking", {{"tracking_type", "action"},
                           {"tracking_lv_current", std::int64_t{Level()}},
                           {"tracking_button", btn},
                           {"tracking_turnplay", std::to_string(turn)},
                           {"tracking_booster_name", GetBoosterName(booster)},
                           {"tracking_lv_type", LevelType()}});
}

// isWin is text and is sent unchanged as tracking_status. Unlike the start and action events, this
// one carries no booster and no level type.
void TrackingClass::LevelEndTracking(const std::string& btn, const std::string& isWin, int turn) {
  Track("level_tracking", {{"tracking_type", "end"},
                           {"tracking_status", isWin},
                           {"tracking_lv_current", std::int64_t{Level()}},
                           {"tracking_button", btn},
                           {"tracking_turnplay", std::to_string(turn)}});
}

// The type fills both tracking_type and tracking_name. Connectivity is read when the result is
// reported, not when the ad was requested, and is sent as the text "True" or "False".
void TrackingClass::AdsTracking(const std::string& type, const std::string& postion,
                                const std::string& result) {
  Track("ad_tracking", {{"tracking_type", type},
                        {"tracking_position", postion},
                        {"tracking_name", type},
                        {"tracking_result", result},
                        {"tracking_internet", ServiceUtility::InternetAvailable() ? "True" : "False"},
                        {"tracking_remove_ads", ""}});
}

void TrackingClass::IapTracking(const std::string& position, const std::string& product,
                                const std::string& result) {
  Track("iap_tracking", {{"poisition", position}, {"iap_name", product}, {"result", result}});
}

void TrackingClass::CoinTracking(const std::string& type, const std::string& position,
                                 const std::string& item, const std::string& value) {
  Track("coin_tracking", {{"tracking_type", type},
                          {"tracking_name", position},
                          {"tracking_item", item},
                          {"tracking_value", value}});
}

// The level is sent as text here, while the level_tracking events send it as an integer.
void TrackingClass::BoosterTracking(const std::string& type, const std::string& position, int boostername) {
  Track("booster_tracking", {{"tracking_type", type},
                             {"tracking_name", position},
                             {"tracking_lv_current", std::to_string(Level())},
                             {"tracking_booster_name", GetBoosterName(boostername)}});
}

std::string TrackingClass::GetBoosterName(int boosterIndex) {
  constexpr const char* kNames[] = {
      "undo",        "joker", "magic_wand", "extra_card", "flip_all_table_card", "open_next_hand_card",
      "destroy_card"};
  // Indexes are shifted by one to make room for the undo at -1: -1 reads "undo", 0 reads "joker"
  // and 5 reads "destroy_card". The seven names cover tools up to 5, so a kToolCount above 6 needs
  // more names. Anything outside the range, such as -2, gives "None".
  return boosterIndex >= -1 && boosterIndex < DataManager::kToolCount ? kNames[boosterIndex + 1] : "None";
}

void TrackingClass::UpdateAndPushUserProperties() {
  const TempData& counters = PlayerData::current.tempData;
  // Adds the running scene's time to the stored total without writing it back, so repeated calls
  // do not count the same seconds twice. The cast drops the fraction: 100 stored and 59.9 elapsed
  // give 159.
  const int secondsPlayed = SaturatingAdd(counters.totalTimePlay, static_cast<int>(Time::SinceSceneLoad()));

  EventAnalytics& analytics = *CurrentServices().analytics;
  analytics.SetUserProperty("level_max", std::to_string(Level()));
  analytics.SetUserProperty("total_session", std::to_string(counters.totalSession));
  analytics.SetUserProperty("total_duration_play", std::to_string(secondsPlayed));
  analytics.SetUserProperty("user_iap", counters.spentIAP > kLeastSpentByAPayer ? "yes" : "no");
}

}  // namespace tavik
