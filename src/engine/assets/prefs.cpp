/*
 * Keeps preferences in memory as one flat JSON object and writes them to disk only on Flush.
 * Setters go through Put, which marks the store as changed when a value differs. Load drops
 * whatever has not been flushed. A damaged file is moved aside before a new one is written, and if
 * that move fails in Load, a flag makes Flush try it again.
 */
#include "engine/assets/prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/files.h"

namespace tavik {
namespace {

using nlohmann::json;

struct Store {
  json values = json::object();
  bool changed = false;
  bool damagedFileInTheWay = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Null when the key is absent.
const json& Find(std::string_view key) {
  static const json absent;
  const json& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? absent : *found;
}

void Put(std::string_view key, json value) {
  json& slot = TheStore().values[std::string(key)];
  // The JSON library holds 1 and 1.0 to be equal. Without the second test, SetFloat(1) over an
  // integer 1 would keep the integer, and GetFloat would then give its fallback.
  if (slot == value && slot.is_number_float() == value.is_number_float()) return;
  slot = std::move(value);
  TheStore().changed = true;
}

template <typename Number>
Number Saturated(double value) {
  using Limits = std::numeric_limits<Number>;
  // Clamped first, because casting a double outside the target's range is undefined. An integer
  // 3000000000 in the file reads as 2147483647.
  return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

bool IsTableOfValues(const json& values) {
  return values.is_object() && std::ranges::all_of(values, &json::is_primitive);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const json& value = Find(key);
  return value.is_number_integer() ? Saturated<int>(value.get<double>()) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const json& value = Find(key);
  return value.is_number_float() ? Saturated<float>(value.get<double>()) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const json& value = Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
  Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no form for NaN or infinity: NaN becomes 0, and infinity the largest float.
  Put(key, std::isnan(value) ? 0.0f : Saturated<float>(value));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Put(key, value);
}

bool Prefs::HasKey(std::string_view key) {
  return !Find(key).is_null();
}

void Prefs::DeleteAll() {
  TheStore().values.clear();
  TheStore().changed = true;
}

void Prefs::Load() {
  Store& store = TheStore();
  store = {};
  if (!Files::Exists(kFileName)) return;

  // A file that cannot be read is parsed as empty text, which is invalid, so it takes the same
  // path as a damaged one.
  json values = json::parse(Files::Read(kFileName).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (IsTableOfValues(values)) {
    store.values = std::move(values);
  } else {
    store.damagedFileInTheWay = !Files::KeepAside(kFileName);
  }
}

bool Prefs::Flush() {
  Store& store = TheStore();
  if (!store.changed) return true;
  // Gives up without writing while the damaged file cannot be moved; `changed` stays set, so the
  // next flush tries again.
  if (store.damagedFileInTheWay && Files::Exists(kFileName) && !Files::KeepAside(kFileName)) return false;
  store.damagedFileInTheWay = false;

  // Replaces invalid UTF-8 in a text, where the default handler would throw.
  const std::string text = store.values.dump(1, ' ', false, json::error_handler_t::replace);
  store.changed = !Files::Write(kFileName, text);
  return !store.changed;
}

}  // namespace tavik
