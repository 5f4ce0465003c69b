/*
 * Reads the older screens' texts from JSON and serves them by name. Load and LoadJson check a
 * whole table before they store it, Find loads on demand, and OlderText::Texts falls back to the
 * name itself. They share one Store and hand out references into it, so a LoadJson ends the life
 * of those taken earlier.
 */
#include "core/localization/older_text.h"

#include <map>
#include <optional>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"

namespace tavik {
namespace {

using Table = std::map<std::string, LanguageTexts, std::less<>>;

struct Store {
  // Unset until the first load; a table that was read but has no entries still counts as loaded.
  std::optional<Table> table;
  Table unknown;  // what a missing name reads as, kept so that its reference lasts
};

Store& TheStore() {
  static Store store;
  return store;
}

LanguageTexts EntryOf(const nlohmann::json& entry, const std::string& name, std::string_view source) {
  if (!entry.is_object()) throw AssetError(fmt::format("{}: the text \"{}\" is not an object", source, name));

  LanguageTexts texts;
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string language(kLanguageOrder[i]);
    const auto found = entry.find(language);
    // An empty text counts as missing too.
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
      throw AssetError(fmt::format("{}: the text \"{}\" has no {} text", source, name, language));
    texts[i] = found->get<std::string>();
  }
  // The twelve languages are known to be present here, so another size means extra names. With 13
  // entries the loop finds the one to report.
  if (entry.size() != kLanguageCount) {
    for (const auto& [language, text] : entry.items()) {
      if (std::ranges::find(kLanguageOrder, language) == kLanguageOrder.end())
        throw AssetError(fmt::format("{}: the text \"{}\" names no language \"{}\"", source, name, language));
    }
  }
  return texts;
}

Table TableOf(const nlohmann::json& json, std::string_view source) {
  if (!json.is_object()) throw AssetError(fmt::format("{}: the texts are not an object", source));
  Table table;
  for (const auto& [name, entry] : json.items()) table.emplace(name, EntryOf(entry, name, source));
  return table;
}

}  // namespace

const LanguageTexts& OlderText::Texts() const {
  if (const LanguageTexts* texts = OlderTextTable::Find(name_)) return *texts;

  Table& unknown = TheStore().unknown;
  // A name met before is answered from here, so it is logged and noted once until LoadJson clears
  // the map.
  if (const auto known = unknown.find(name_); known != unknown.end()) return known->second;
  spdlog::error("{} has no text \"{}\"", OlderTextTable::kPath, name_);
  AssetMisses::Note("text", name_);
  LanguageTexts asItself;
  asItself.fill(std::string(name_));
  // Later insertions do not move the elements of a std::map, so the returned reference outlasts
  // them.
  return unknown.emplace(std::string(name_), asItself).first->second;
}

void OlderTextTable::Load() {
  Store& store = TheStore();
  if (store.table) return;
  // An exception leaves the table unset, and the next call tries again.
  store.table = TableOf(Resources::LoadJson(kPath), kPath);
}

void OlderTextTable::LoadJson(std::string_view json, std::string_view source) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(fmt::format("{} is damaged: {}", source, error.what()));
  }
  // TableOf finishes before the assignment, so damaged input leaves the former table in place.
  TheStore().table = TableOf(parsed, source);
  TheStore().unknown.clear();
}

const LanguageTexts* OlderTextTable::Find(std::string_view name) {
  // May throw AssetError when this is the first read.
  Load();
  const Table& table = *TheStore().table;
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

std::vector<std::string> OlderTextTable::Names() {
  Load();
  std::vector<std::string> names;
  for (const auto& [name, texts] : *TheStore().table) names.push_back(name);
  return names;
}

}  // namespace tavik
