#pragma once

#include <map>

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/host.h"

namespace tavik {

/// Answers the game's message codes with an exit dialog, test ads, test purchases and toasts.
class SandboxHost : public Host {
 public:
  std::map<std::string, std::string> launchExtras;

  explicit SandboxHost(SandboxContext& context) : context_(context) {}

  void CallStatic(const std::string& className, const std::string& method,
                  const EventParameters& arguments) override;
  std::optional<HostMessage> TakeMessage() override;
  std::string TakeLaunchExtra(const std::string& name) override;
  void ShowToast(const std::string& text) override;
  bool IsGameCovered() const override { return context_.CurrentSheet() != nullptr; }

  /// Sends the game a message, as the host would.
  void Post(std::string method, std::string argument);

 private:
  void Answer(std::int64_t code);
  void Sell(int item);

  SandboxContext& context_;
  std::deque<HostMessage> messages_;
  bool videoReady_ = false;
};

}  // namespace tavik
