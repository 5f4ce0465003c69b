#pragma once

#include <string>
#include <string_view>

namespace tavik {

/// Integers, floats and texts by key, kept in the data folder. A key holds one value; asking for another
/// type gives the fallback. The engine flushes on pause, on loss of focus, before a scene load and on quit.
class Prefs {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteAll();

  /// Replaces what is in memory with the file. One that cannot be read is kept aside.
  static void Load();
  /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
  static bool Flush();
};

}  // namespace tavik
