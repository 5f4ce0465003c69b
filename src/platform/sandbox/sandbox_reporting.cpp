/*
 * Writes every report to the sandbox context under the name of the service it was meant for, such
 * as "analytics", "social" or "crash". That name is what keeps the services apart, since they
 * share one record. Apart from the social start, which finishes in a deferred call, each method is
 * a single record and changes no state of its own.
 */
#include "platform/sandbox/sandbox_reporting.h"

namespace tavik {
namespace {

// Puts the method's own fields first and the caller's after them. Names are not compared, so a
// name given in both appears twice.
EventParameters Joined(EventParameters first, const EventParameters& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

}  // namespace

void SandboxReporting::LogEvent(const std::string& name, const EventParameters& parameters) {
  context_.Record("analytics", name, parameters);
}

void SandboxReporting::SetUserProperty(const std::string& name, const std::string& value) {
  context_.Record("user_property", name, {{"value", value}});
}

void SandboxReporting::Activate(const std::string&, bool firstActivationIsUpdate) {
  // The flag is recorded as 0 or 1, as an event parameter has no boolean type.
  context_.Record("second_analytics", "activate", {{"as_update", std::int64_t{firstActivationIsUpdate}}});
}

void SandboxReporting::ReportEvent(const std::string& name, const std::string& json) {
  context_.Record("second_analytics", name, {{"json", json}});
}

void SandboxReporting::ReportAdRevenue(double dollars, const EventParameters& fields) {
  // The currency is fixed because this interface takes its amount in dollars; TrackAdRevenue gets
  // one from its caller.
  context_.Record("second_analytics", "ad_revenue",
                  Joined({{"amount", dollars}, {"currency", "USD"}}, fields));
}

void SandboxReporting::Initialize(std::function<void()> onDone) {
  context_.Record("social", "initialize");
  context_.Later([this, onDone] {
    // Set before the callback, so that onDone already finds IsInitialized true. An empty onDone is
    // allowed.
    socialInitialized_ = true;
    if (onDone) onDone();
  });
}

void SandboxReporting::ActivateApp() {
  context_.Record("social", "activate_app");
}

void SandboxReporting::LogAdImpression(float valueToSum, const EventParameters& parameters) {
  context_.Record("social", "ad_impression", Joined({{"value_to_sum", double{valueToSum}}}, parameters));
}

void SandboxReporting::Start(const std::string&, const std::string& environment) {
  context_.Record("attribution", "start", {{"environment", environment}});
}

void SandboxReporting::TrackAdRevenue(const std::string& source, double amount, const std::string& currency,
                                      const EventParameters& fields) {
  context_.Record("attribution", "ad_revenue",
                  Joined({{"source", source}, {"amount", amount}, {"currency", currency}}, fields));
}

void SandboxReporting::LogException(const std::exception& error) {
  // Keeps only the text of the exception, not its type.
  context_.Record("crash", "exception", {{"text", error.what()}});
}

void SandboxReporting::Log(const std::string& text) {
  context_.Record("crash", "log", {{"text", text}});
}

}  // namespace tavik
