#pragma once

// The outside services that only listen: nothing is ever read back from them.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tavik {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// The analytics service: named events and user properties.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The second analytics service: steps, each a name and a short JSON text.
class StepAnalytics {
 public:
  virtual ~StepAnalytics() = default;
  virtual void Activate(const std::string& apiKey, bool firstActivationIsUpdate) = 0;
  virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
  virtual void ReportAdRevenue(double dollars, const EventParameters& fields) = 0;
};

/// A social network's app events.
class SocialEvents {
 public:
  virtual ~SocialEvents() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAdImpression(float valueToSum, const EventParameters& parameters) = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Start(const std::string& appToken, const std::string& environment) = 0;
  virtual void TrackAdRevenue(const std::string& source, double amount, const std::string& currency,
                              const EventParameters& fields) = 0;
};

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void LogException(const std::exception& error) = 0;
  virtual void Log(const std::string& text) = 0;
};

}  // namespace tavik
