/*
 * Reads the theme list from JSON once, on first use, and hands out the same table afterwards. Each
 * row becomes a ThemeDataConfig in file order, with its picture names turned into sprites and its
 * unlock rule into a type and a target.
 */
#include "decor/collection/collection_config.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace tavik {
namespace {

constexpr const char* kPath = "data/themes.json";

CollectionUnlockType TypeOf(const std::string& name) {
  if (name == "level") return CollectionUnlockType::level;
  if (name == "coin") return CollectionUnlockType::coin;
  if (name == "ads") return CollectionUnlockType::ads;
  // An unknown type name also ends here, and the theme page treats none as unlocked.
  return CollectionUnlockType::none;
}

const Sprite* SpriteOf(const nlohmann::json& row, const char* key) {
  const std::string name = row.value(key, "");
  return name.empty() ? nullptr : Sprites::Find(name);
}

}  // namespace

const CollectionConfig& CollectionConfig::Instance() {
  static const CollectionConfig config = [] {
    CollectionConfig table;
    // A row is added as the last step of its turn, so if a later row throws, the themes before it
    // stay in the table.
    try {
      for (const nlohmann::json& row : Resources::LoadJson(kPath)) {
        ThemeDataConfig theme;
        theme.themeId = row.value("id", 0);
        theme.themeBg = SpriteOf(row, "background");
        theme.themeDemo = SpriteOf(row, "picture");
        theme.description = row.value("description", "");
        const nlohmann::json unlock = row.value("unlock", nlohmann::json::object());
        theme.unlockCondition = {TypeOf(unlock.value("type", "none")), unlock.value("target", 0)};
        table.themeConfig.push_back(theme);
      }
    } catch (const std::exception& error) {
      spdlog::error("The collection has no themes: {}", error.what());
    }
    return table;
  }();
  return config;
}

}  // namespace tavik
