/*
 * Brings published settings into the static fields of RemoteConfig through a chain of callbacks.
 * Start configures the service and checks its dependencies, then the defaults are handed over, a
 * fetch begins, and a successful fetch is activated before its values are copied. Each step starts
 * the next from its callback, so the order holds however long the service takes. If a step fails,
 * the chain ends there and the fields keep what they held. One list of keys serves both the
 * defaults and the copying.
 */
#include "core/remote/remote_config.h"

#include <spdlog/spdlog.h>

#include "core/utility/saturate.h"
#include "engine/assets/settings.h"
#include "platform/services/services.h"

namespace tavik {
namespace {

using FetchStatus = RemoteConfigService::FetchStatus;
using FetchTask = RemoteConfigService::FetchTask;

// Looks the service up on each call and dereferences it unchecked, so the current services must
// already hold a remote configuration.
RemoteConfigService& Service() {
  return *CurrentServices().remoteConfig;
}

// The ways in which a value is read.
bool AsBool(const std::string& key) {
  return Service().GetBool(key);
}
int AsInteger(const std::string& key) {
  return static_cast<int>(Service().GetInteger(key));
}
float AsNumber(const std::string& key) {
  return static_cast<float>(Service().GetNumber(key));
}
// Reads the value as a number and drops its fraction, so 15.9 counts as 15.
int AsWholeNumber(const std::string& key) {
  return Truncate(Service().GetNumber(key));
}

// Calls `visit` with each key, its field and the way it is read.
void ForEachKey(auto visit) {
  // Each key is tied here to its field and reader, so a new setting needs one line to get both a
  // default and its published value. The key is a plain string and must match the published one
  // exactly.
  visit("config_lv_start_fullad", RemoteConfig::config_lv_start_fullad, AsInteger);
  visit("config_blur_theme", RemoteConfig::config_blur_theme, AsNumber);
  visit("config_backtohome", RemoteConfig::config_backtohome, AsInteger);
  visit("configTimeShowads", RemoteConfig::configTimeShowads, AsInteger);
  visit("isShowingDoubleAds", RemoteConfig::isShowingDoubleAds, AsBool);
  visit("countDown_15s_interstitial_ads", RemoteConfig::countDown_15s_interstitial_ads, AsWholeNumber);
  visit("random_show_openAd_after_wingame", RemoteConfig::random_show_openAd_after_wingame, AsInteger);
  visit("QRT_level_Show_BannerRectangle", RemoteConfig::QRT_level_Show_BannerRectangle, AsWholeNumber);
  visit("QRT_level_Show_Interstitial_15s", RemoteConfig::QRT_level_Show_Interstitial_15s, AsWholeNumber);
  visit("QRT_level_Show_OpenAds", RemoteConfig::QRT_level_Show_OpenAds, AsWholeNumber);
  visit("ads_display", RemoteConfig::ads_display, AsBool);
}

const char* OutcomeOf(FetchTask task) {
  if (task == FetchTask::Canceled) return "Fetch canceled.";
  if (task == FetchTask::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void RemoteConfig::InitializeRemoteServices() {
  RemoteConfigService::Values defaults;
  // The visitor takes the field by value and reads what it holds at this moment. This has to run
  // before GetData, or fetched values would be handed over as defaults.
  ForEachKey([&](const char* key, auto field, auto) { defaults[key] = field; });

  Service().SetDefaults(std::move(defaults), [] {
    spdlog::info("RemoteConfig configured and ready!");
    isInitialized = true;
    // The fetch waits for this callback, so the service already has a default for each listed key
    // when the answer comes.
    FetchDataAsync();
  });
}

void RemoteConfig::FetchDataAsync() {
  // A cache age of zero asks for new values instead of accepting those of a recent fetch.
  Service().Fetch(/*cacheSeconds=*/0, FetchComplete);
}

void RemoteConfig::FetchComplete(FetchTask fetchTask) {
  spdlog::info(OutcomeOf(fetchTask));

  // The task passed in only chooses the log line. What happens next depends on the status that the
  // service itself reports.
  const RemoteConfigService::FetchInfo info = Service().Info();
  switch (info.status) {
    case FetchStatus::Success:
      // Captures the info by value because the callback may run after this function has returned.
      // GetData waits for the activation, since it reads the active values.
      Service().Activate([info] {
        spdlog::info("Remote data loaded and ready (last fetch time {}).", info.fetchTime);
        GetData();
      });
      break;
    case FetchStatus::Throttled:
      spdlog::info("Fetch throttled until {}", info.throttledEndTime);
      break;
    case FetchStatus::Error:
      spdlog::info("Fetch failed for unknown reason");
      break;
    case FetchStatus::Pending:
      spdlog::info("Latest Fetch call still pending.");
      break;
    case FetchStatus::None:
      break;
  }
}

void RemoteConfig::GetData() {
  // Here the visitor takes the field by reference, so the assignment reaches the static member and
  // converts to its type where the reader returns another.
  ForEachKey([](const char* key, auto& field, auto read) { field = read(key); });
}

void RemoteConfig::ShowKeys() {
  constexpr std::string_view kLevelPrefix = "config_level_s";
  const std::vector<std::string> keys = Service().Keys();

  spdlog::info("Current Keys:");
  for (const std::string& key : keys) spdlog::info(" {}", key);

  spdlog::info("Keys that begin with \"{}\":", kLevelPrefix);
  for (const std::string& key : keys) {
    if (key.starts_with(kLevelPrefix)) spdlog::info(" {}", key);
  }
}

void RemoteServicesInit::Start() {
  Service().Configure(Settings::Address("remoteConfig.address"));
  Service().CheckDependencies([](const RemoteConfigService::DependencyStatus& status) {
    // Without the dependencies no defaults are set and nothing is fetched: isInitialized stays
    // false and the fields keep their initial values.
    if (status.available) {
      RemoteConfig::InitializeRemoteServices();
    } else {
      spdlog::error("The dependencies of the remote services are not resolved: {}", status.name);
    }
  });
}

}  // namespace tavik
