/*
 * Keeps remote values in three layers: defaults, the last fetched set and the active set. Fetch
 * fills only the fetched set through Receive, and readers see it after Activate copies it. The
 * getters look in the active set first and then in the defaults. A failed fetch changes the status
 * but keeps the earlier values and their age.
 */
#include "platform/sandbox/sandbox_remote_config.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr int kTooManyRequests = 429;
constexpr std::chrono::minutes kThrottleTime{30};
// Just below the largest 64-bit integer, about 9.22e18, so that a clamped double can be cast.
constexpr double kLargestInteger = 9e18;

Clock::Instant Now() {
  return CurrentPlatform().clock->UtcNow();
}

std::string Describe(Clock::Instant instant) {
  return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(instant)));
}

}  // namespace

void SandboxRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  const bool available = !context_.conditions.remoteServicesMissing;
  context_.Later([=] { done({available, available ? "Available" : "Missing"}); });
}

void SandboxRemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  context_.Later(std::move(done));
}

void SandboxRemoteConfig::Fetch(int cacheSeconds, std::function<void(FetchTask)> done) {
  // With cacheSeconds at 3600 and a success 20 minutes ago, 1200 is below 3600 and no request is
  // made. Zero or less asks every time, as does having no successful fetch yet.
  if (cacheSeconds > 0 && fetchedAt_ && Now() - *fetchedAt_ < std::chrono::seconds(cacheSeconds)) {
    context_.Later([done] { done(FetchTask::Completed); });
    return;
  }

  context_.Record("remote_config", "fetch");
  info_.status = FetchStatus::Pending;

  // A file stands in for a server, so it too is out of reach without a network.
  const Platform& platform = CurrentPlatform();
  platform.http->Get(platform.device->IsNetworkReachable() ? address_ : "", requestOptions,
                     [this, done](const HttpResponse& response) { done(Receive(response)); });
}

RemoteConfigService::FetchTask SandboxRemoteConfig::Receive(const HttpResponse& response) {
  // Checked before the body is parsed, so throttling is told apart from other errors. The end time
  // is 30 minutes from now.
  if (response.status == kTooManyRequests) {
    info_.status = FetchStatus::Throttled;
    info_.throttledEndTime = Describe(Now() + kThrottleTime);
    return FetchTask::Faulted;
  }

  const auto document = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  if (!response.Ok() || !document.is_object()) {
    info_.status = FetchStatus::Error;
    return FetchTask::Faulted;
  }

  // Starting from empty drops keys that are no longer published. Strings, nulls, arrays and nested
  // objects are skipped, and every number is kept as a double.
  fetched_.clear();
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) fetched_[key] = value.get<bool>();
    if (value.is_number()) fetched_[key] = value.get<double>();
  }
  fetchedAt_ = Now();
  // Replaces the whole record, which also clears an old throttledEndTime.
  info_ = {.status = FetchStatus::Success, .fetchTime = Describe(*fetchedAt_)};
  return FetchTask::Completed;
}

void SandboxRemoteConfig::Activate(std::function<void()> done) {
  // A copy, so a later fetch cannot change the values in force until the next Activate.
  active_ = fetched_;
  context_.Later(std::move(done));
}

template <class T>
T SandboxRemoteConfig::Get(const std::string& key) const {
  if (auto published = active_.find(key); published != active_.end()) {
    // A published value of the wrong type falls through to the default: if true is published and
    // the default is 5, GetNumber gives 5.
    if (const T* value = std::get_if<T>(&published->second)) return *value;
  }
  if (auto fallback = defaults_.find(key); fallback != defaults_.end()) {
    return std::visit([](auto value) { return static_cast<T>(value); }, fallback->second);
  }
  return T{};
}

bool SandboxRemoteConfig::GetBool(const std::string& key) const {
  return Get<bool>(key);
}

std::int64_t SandboxRemoteConfig::GetInteger(const std::string& key) const {
  // Casting a double beyond the integer's range is undefined, hence the clamp first. The cast cuts
  // toward zero, so 2.9 gives 2.
  return static_cast<std::int64_t>(std::clamp(GetNumber(key), -kLargestInteger, kLargestInteger));
}

double SandboxRemoteConfig::GetNumber(const std::string& key) const {
  return Get<double>(key);
}

std::vector<std::string> SandboxRemoteConfig::Keys() const {
  // The set merges keys found in both maps and returns them sorted.
  std::set<std::string> keys;
  for (const auto& [key, value] : defaults_) keys.insert(key);
  for (const auto& [key, value] : active_) keys.insert(key);
  return {keys.begin(), keys.end()};
}

}  // namespace tavik
