#pragma once

#include <optional>
#include <string>

#include "platform/services/reporting.h"

namespace tavik {

struct HostMessage {
  std::string method;
  std::string argument;
};

/// The app's own side on the device, outside the game.
class Host {
 public:
  virtual ~Host() = default;

  /// Calls a static method of one of the host's classes. Throws when there is no such class.
  virtual void CallStatic(const std::string& className, const std::string& method,
                          const EventParameters& arguments) = 0;

  /// The host's next answer. Answers wait until somebody takes them.
  virtual std::optional<HostMessage> TakeMessage() = 0;

  /// Reads and removes an extra of whatever launched the app; empty when there is none.
  virtual std::string TakeLaunchExtra(const std::string& name) = 0;

  virtual void ShowToast(const std::string& text) = 0;

  /// Whether a full-screen ad or a dialog of the system lies over the game.
  virtual bool IsGameCovered() const = 0;
};

}  // namespace tavik
