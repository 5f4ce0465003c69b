/*
 * Turns the player record into JSON text and back. One `ForEachField` overload per record lists
 * its keys and fields, and both directions walk that list: `Write` builds the JSON value and
 * `Read` fills the fields, each calling itself for nested records and lists. `ToJson` and
 * `ParsePlayerData` are the ways in; errors thrown during reading end in `ParsePlayerData`, which
 * logs them and returns nothing.
 */
#include "core/player/player_json.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/utility/saturate.h"

namespace tavik {
namespace {

using Json = nlohmann::ordered_json;

// The format of the file: each record's keys, in the order in which they are written.

void ForEachField(Stamina& record, auto visit) {
  // The record is passed by non-const reference because the same list also serves `Read`, which
  // assigns the fields. A field left out of such a list is neither saved nor loaded.
  visit("count", record.count);
  visit("lastTimeAdded", record.lastTimeAdded);
  visit("lastTimeInfinityAdded", record.lastTimeInfinityAdded);
  visit("infinityTime", record.infinityTime);
}

void ForEachField(UnlockedDesignItemData& record, auto visit) {
  visit("id", record.id);
  visit("variantIndex", record.variantIndex);
  visit("variantUnlockedBits", record.variantUnlockedBits);
}

void ForEachField(UnlockedRoomData& record, auto visit) {
  visit("roomId", record.roomId);
  visit("enterTimeCount", record.enterTimeCount);
  visit("boughtItemData", record.boughtItemData);
}

void ForEachField(PlayerHomeDesignData& record, auto visit) {
  visit("currentRoomId", record.currentRoomId);
  visit("unlockedRoomData", record.unlockedRoomData);
}

void ForEachField(PlayerSolitaireData& record, auto visit) {
  visit("lastLevelPlay", record.lastLevelPlay);
  visit("totalStar", record.totalStar);
}

void ForEachField(PlayerSetting& record, auto visit) {
  visit("musicSetting", record.musicSetting);
  visit("soundSetting", record.soundSetting);
  visit("vibrateSetting", record.vibrateSetting);
}

void ForEachField(TempData& record, auto visit) {
  visit("totalSession", record.totalSession);
  visit("totalTimePlay", record.totalTimePlay);
  visit("fulladscount", record.fulladscount);
  visit("rewardedVideoCount", record.rewardedVideoCount);
  visit("extra3MovesRewardCount", record.extra3MovesRewardCount);
  visit("winLevelCount", record.winLevelCount);
  visit("loseLevelCount", record.loseLevelCount);
  visit("push_level_gequal44_event", record.push_level_gequal44_event);
  visit("earnedFlowerCount", record.earnedFlowerCount);
  visit("push_earnedFlowerCount_event", record.push_earnedFlowerCount_event);
  visit("force_open_rate", record.force_open_rate);
  visit("push_freeGems7th_event", record.push_freeGems7th_event);
  visit("push_retention_day7", record.push_retention_day7);
  visit("spentIAP", record.spentIAP);
  visit("push_spentIAP_event", record.push_spentIAP_event);
  visit("staminaUsed", record.staminaUsed);
  visit("pushEventUseStamina", record.pushEventUseStamina);
  visit("buyStaminaCooldownReduce", record.buyStaminaCooldownReduce);
}

void ForEachField(ThemeCollectionData& record, auto visit) {
  visit("themeId", record.themeId);
  visit("currentProgress", record.currentProgress);
}

void ForEachField(SoundCollectionData& record, auto visit) {
  visit("sid", record.sid);
  visit("currentProgress", record.currentProgress);
}

void ForEachField(CollectionData& record, auto visit) {
  visit("currentThemeSelected", record.currentThemeSelected);
  visit("currentSoundSelected", record.currentSoundSelected);
  visit("themeCollectionData", record.themeCollectionData);
  visit("soundCollectionData", record.soundCollectionData);
}

void ForEachField(PlayerData& record, auto visit) {
  visit("localFirstActiveTime", record.localFirstActiveTime);
  visit("localLastActiveTime", record.localLastActiveTime);
  visit("enterGameTimeCount", record.enterGameTimeCount);
  // The key is part of the saved format, spelling included. Under another key, the balance in an
  // existing file would be read as zero.
  visit("cointCount", record.cointCount);
  visit("flowerCount", record.flowerCount);
  visit("freeFlowerAdCounter", record.freeFlowerAdCounter);
  visit("purchasedStartPack", record.purchasedStartPack);
  visit("starterPackExpiredTime", record.starterPackExpiredTime);
  visit("weeklyPackPurchaseNo", record.weeklyPackPurchaseNo);
  visit("monthlyPackPurchaseNo", record.monthlyPackPurchaseNo);
  visit("lastReceiveDailyBonusTime", record.lastReceiveDailyBonusTime);
  visit("currentDailyBonusDay", record.currentDailyBonusDay);
  visit("nextFreeSpinAdsTime", record.nextFreeSpinAdsTime);
  visit("lastSpinTime", record.lastSpinTime);
  visit("noAds", record.noAds);
  visit("appRated", record.appRated);
  visit("stamina", record.stamina);
  visit("homeDesignData", record.homeDesignData);
  visit("solitaireData", record.solitaireData);
  visit("playerSetting", record.playerSetting);
  visit("tempData", record.tempData);
  visit("collectionData", record.collectionData);
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// A string is no `List`, although it has a `value_type`, because it is not a vector of it. A type
// without a `value_type` fails the test as well and is handled as a record.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(T& value) {
  if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    Json object = Json::object();
    // The ordered JSON type keeps the keys as they are inserted, so the order of the visits is the
    // order in the file.
    ForEachField(value, [&](const char* key, auto& field) { object[key] = Write(field); });
    return object;
  }
}

// Reads null, which also stands for an absent key, as zero, false or empty. Throws on a wrong type.
template <class T>
void Read(const nlohmann::json& json, T& value) {
  if constexpr (Scalar<T> || List<T>) {
    // Clears the initial value before the null check. A new player starts with one flower, but a
    // file without `flowerCount` gives 0, not 1.
    value = T{};
    if (json.is_null()) return;
  }

  if constexpr (std::is_same_v<T, int>) {
    // Reading through `double` accepts fractions and numbers too large for an `int`, and leaves
    // the conversion to `Truncate`.
    value = Truncate(json.get<double>());
  } else if constexpr (std::is_same_v<T, float>) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped before the cast, since converting a `double` outside the range of `float` is
    // undefined.
    value = static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
  } else if constexpr (Scalar<T>) {
    // Left for `bool` and `std::string`; a value of another JSON type throws here.
    json.get_to(value);
  } else if constexpr (List<T>) {
    if (!json.is_array()) throw std::runtime_error("a list is not an array");
    // Each element is added with its initial values and then filled in place, so a null element
    // still takes up a position in the list.
    for (const auto& element : json) Read(element, value.emplace_back());
  } else {
    // Null passes because a missing record is read as one whose keys are all absent. Its fields,
    // nested ones included, then become zero, false or empty.
    if (!json.is_object() && !json.is_null()) throw std::runtime_error("a record is not an object");
    // The const `operator[]` must not be given a missing key, so `contains` is asked first and
    // this null is used instead.
    const nlohmann::json absent;
    ForEachField(value,
                 [&](const char* key, auto& field) { Read(json.contains(key) ? json[key] : absent, field); });
  }
}

// Takes a copy because the field lists need a non-const record, while the callers hold const ones.
template <class T>
std::string Dump(T copy) {
  // An indent of -1 puts the text on one line. With `replace`, invalid UTF-8 in a string becomes
  // the replacement character; the default handler would throw and the save would fail.
  return Write(copy).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string ToJson(const PlayerData& player) {
  return Dump(player);
}

// Gives the items the same form as in `boughtItemData` of the player file.
std::string ToJson(const std::vector<UnlockedDesignItemData>& items) {
  return Dump(items);
}

std::optional<PlayerData> ParsePlayerData(std::string_view json) {
  try {
    const auto document = nlohmann::json::parse(json);
    // `Read` takes null for a record with absent keys, so without this check the text `null` would
    // load as a player with everything at zero.
    if (!document.is_object()) throw std::runtime_error("the document is not an object");

    // Filled as a local value, so a throw halfway through leaves no partly read player behind.
    PlayerData player;
    Read(document, player);
    return player;
  } catch (const std::exception& error) {
    spdlog::error("The player data cannot be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace tavik
