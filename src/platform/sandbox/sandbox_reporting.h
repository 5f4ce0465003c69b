/*
 * Joins five reporting interfaces in one object, so the same instance can be handed out wherever
 * any of them is wanted. All of them write to one shared context, and the only other state is the
 * social flag.
 */
#pragma once

#include "platform/sandbox/sandbox_context.h"

namespace tavik {

/// Stands in for every service that only listens, by recording what it is told. Keys and tokens are not
/// recorded.
class SandboxReporting : public EventAnalytics,
                         public StepAnalytics,
                         public SocialEvents,
                         public Attribution,
                         public CrashReporter {
 public:
  // Keeps a reference, so the context must outlive this object.
  explicit SandboxReporting(SandboxContext& context) : context_(context) {}

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // Belongs to the second analytics service; ActivateApp is the social one.
  void Activate(const std::string& apiKey, bool firstActivationIsUpdate) override;
  void ReportEvent(const std::string& name, const std::string& json) override;
  void ReportAdRevenue(double dollars, const EventParameters& fields) override;

  // Stays false after Initialize returns, until its deferred call has run.
  bool IsInitialized() const override { return socialInitialized_; }
  void Initialize(std::function<void()> onDone) override;
  void ActivateApp() override;
  void LogAdImpression(float valueToSum, const EventParameters& parameters) override;

  void Start(const std::string& appToken, const std::string& environment) override;
  void TrackAdRevenue(const std::string& source, double amount, const std::string& currency,
                      const EventParameters& fields) override;

  void LogException(const std::exception& error) override;
  void Log(const std::string& text) override;

 private:
  SandboxContext& context_;
  // Concerns SocialEvents alone. Once true it is not reset.
  bool socialInitialized_ = false;
};

}  // namespace tavik
