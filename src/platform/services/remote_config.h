#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tavik {

/// Values that are published outside the game and fetched while it runs. Every answer comes on the main
/// thread, a frame or more after the call.
class RemoteConfigService {
 public:
  using Value = std::variant<bool, int, float>;
  using Values = std::map<std::string, Value>;

  struct DependencyStatus {
    bool available = false;
    std::string name;
  };

  /// How the request itself ended.
  enum class FetchTask { Completed, Canceled, Faulted };

  enum class FetchStatus { None, Pending, Success, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::None;
    std::string fetchTime;         // of the last fetch that succeeded
    std::string throttledEndTime;  // when the status is Throttled
  };

  virtual ~RemoteConfigService() = default;

  /// Says where the values are published.
  virtual void Configure(std::string address) = 0;
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

  /// The defaults answer for every key that has no active published value.
  virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;

  /// Asks the server, unless the last values are younger than `cacheSeconds`.
  virtual void Fetch(int cacheSeconds, std::function<void(FetchTask)> done) = 0;
  virtual FetchInfo Info() const = 0;

  /// Puts the fetched values in force.
  virtual void Activate(std::function<void()> done) = 0;

  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::int64_t GetInteger(const std::string& key) const = 0;
  virtual double GetNumber(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace tavik
