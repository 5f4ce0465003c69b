#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tavik {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Addresses, ids and keys: assets/settings.json, overlaid by a file of the player's. The shipped file names
/// every setting and fixes its type. A dot in a key steps into an object: "ads.bannerUnit".
class Settings {
 public:
  /// Throws `SettingsError` when the overlay is unreadable, names an unknown setting or has a wrong type.
  static void Load(const std::filesystem::path& overlay = {});
  /// Lays more values over the loaded ones, under the same rules.
  static void Overlay(const nlohmann::json& values);

  /// These throw `SettingsError` for a key that the shipped file lacks.
  static std::string Text(std::string_view key);
  static bool Bool(std::string_view key);
  static const nlohmann::json& Json(std::string_view key);
  /// A text in which a leading "{assets}" stands for the file:// address of the asset folder.
  static std::string Address(std::string_view key);
};

}  // namespace tavik
