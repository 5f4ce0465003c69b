#pragma once

#include <string>
#include <string_view>

namespace tavik {

/// How numbers and weeks look where the player lives.
struct Region {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  int firstDayOfWeek = 0;  // 0 is Sunday.
};

class Device {
 public:
  virtual ~Device() = default;

  static std::string AppId() { return "com.tavik.solitaire"; }
  static std::string AppVersion();

  /// A two-letter ISO 639-1 code, such as "en"; "zh-Hant" for traditional Chinese.
  virtual std::string SystemLanguage() const = 0;
  virtual Region SystemRegion() const = 0;
  /// Whether there is a network at all. Sends nothing.
  virtual bool IsNetworkReachable() const = 0;
  /// Hands a web or mail address to the system's opener. Anything else is refused.
  bool OpenLink(std::string_view url);

  /// Asks the application to quit at the end of the frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  virtual bool Launch(const std::string& url) = 0;

  bool quitRequested_ = false;
};

}  // namespace tavik
