#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/sandbox/sandbox_context.h"
#include "platform/services/remote_config.h"

namespace tavik {

/// Fetches one JSON object of keys and values from the configured address. A value of another type than
/// its default is ignored.
class SandboxRemoteConfig : public RemoteConfigService {
 public:
  HttpOptions requestOptions{.timeout = 15, .maxBytes = 1 << 20};

  explicit SandboxRemoteConfig(SandboxContext& context) : context_(context) {}

  void Configure(std::string address) override { address_ = std::move(address); }
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(Values defaults, std::function<void()> done) override;
  void Fetch(int cacheSeconds, std::function<void(FetchTask)> done) override;
  FetchInfo Info() const override { return info_; }
  void Activate(std::function<void()> done) override;

  bool GetBool(const std::string& key) const override;
  std::int64_t GetInteger(const std::string& key) const override;
  double GetNumber(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

 private:
  using Published = std::map<std::string, std::variant<bool, double>>;

  FetchTask Receive(const HttpResponse& response);

  /// The active published value if it is a T, else the default, else zero.
  template <class T>
  T Get(const std::string& key) const;

  SandboxContext& context_;
  std::string address_;
  Values defaults_;
  Published fetched_;
  Published active_;
  FetchInfo info_;
  std::optional<Clock::Instant> fetchedAt_;
};

}  // namespace tavik
