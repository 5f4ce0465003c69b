#pragma once

#include <map>

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/host.h"

namespace tavik {

/// Answers the game's message codes with an exit dialog, test ads, test purchases and toasts. Its answers
/// wait in the data folder until the game takes them, so a purchase outlasts a crash.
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

  /// Sends the game a message, as the host would. It can be taken from the next frame on.
  void Post(std::string method, std::string argument);

 private:
  struct Answer {
    HostMessage message;
    bool due = false;
  };

  void Reply(std::int64_t code);
  void Sell(int item);
  std::deque<Answer>& Answers();
  void SaveAnswers();

  SandboxContext& context_;
  std::optional<std::deque<Answer>> answers_;  ///< Read from the file when first needed.
  bool videoReady_ = false;
};

}  // namespace tavik
