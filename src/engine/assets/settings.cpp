/*
 * Keeps one JSON document of settings for the whole program and reads values out of it by dotted
 * key. `Load` fills it from the shipped file, and `Overlay` merges further values in through
 * `Merge`, which checks each against what is already there. The getters all go through `Json`, so
 * a lookup made before `Load` meets an empty object and throws.
 */
#include "engine/assets/settings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/http.h"
#include "engine/assets/resources.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace tavik {
namespace {

using nlohmann::json;

json& Values() {
  static json values = json::object();
  return values;
}

// An object that is shipped empty is a table, and takes any keys.
void Merge(json& target, const json& value, const std::string& name) {
  // Type names are compared because JSON integers and fractions are both "number", so 2 may
  // replace 1.5.
  if (std::string_view(target.type_name()) != value.type_name()) {
    const std::string subject = name.empty() ? "the settings" : fmt::format("the setting \"{}\"", name);
    throw SettingsError(fmt::format("{} must be a JSON {}", subject, target.type_name()));
  }
  // Arrays and plain values are replaced whole; an object with members merges key by key. An empty
  // root still goes through the loop, so unknown keys are refused there.
  if (!target.is_object() || (target.empty() && !name.empty())) {
    target = value;
    return;
  }
  for (const auto& [key, member] : value.items()) {
    const std::string path = name.empty() ? key : fmt::format("{}.{}", name, key);
    if (!target.contains(key)) throw SettingsError("there is no setting " + json(path).dump());
    Merge(target[key], member, path);
  }
}

}  // namespace

void Settings::Load(const std::filesystem::path& overlay) {
  Values() = Resources::LoadJson("settings.json");
  if (overlay.empty()) return;

  const std::optional<std::string> text = CurrentPlatform().files->Read(overlay);
  if (!text) throw SettingsError("cannot read the settings file " + overlay.string());
  try {
    Overlay(json::parse(*text));
  } catch (const json::parse_error& error) {
    // The parser's own message quotes the file, which may hold keys.
    throw SettingsError(fmt::format("bad settings in {}: not JSON at byte {}", overlay.string(), error.byte));
  } catch (const std::exception& error) {
    // A `SettingsError` from `Overlay` lands here too and gains the file name.
    throw SettingsError(fmt::format("bad settings in {}: {}", overlay.string(), error.what()));
  }
}

void Settings::Overlay(const json& values) {
  Merge(Values(), values, "");
}

const json& Settings::Json(std::string_view key) {
  // "ads.bannerUnit" becomes the JSON pointer "/ads/bannerUnit".
  std::string steps = fmt::format("/{}", key);
  std::ranges::replace(steps, '.', '/');
  const json::json_pointer pointer(steps);
  if (!Values().contains(pointer)) throw SettingsError(fmt::format("there is no setting \"{}\"", key));
  return Values().at(pointer);
}

std::string Settings::Text(std::string_view key) {
  return Json(key).get<std::string>();
}

bool Settings::Bool(std::string_view key) {
  return Json(key).get<bool>();
}

std::string Settings::Address(std::string_view key) {
  constexpr std::string_view kAssets = "{assets}";
  std::string text = Text(key);
  if (!text.starts_with(kAssets)) return text;
  return Http::FileUrl(CurrentPlatform().files->AssetFolder()) + text.substr(kAssets.size());
}

}  // namespace tavik
