/*
 * Turns a typed code into a change of the current player's data and a toast text. The code is cut
 * at its underscores, the second part is read as a number, and the first picks what to change. For
 * coins, flowers and lives a global event follows the change, so its listeners are told once the
 * player data is up to date.
 */
#include "decor/popups/developer_code.h"

#include <charconv>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "levelflow/level_numbers.h"

namespace tavik {
namespace {

constexpr const char* kNotValid = "The code is not valid";

std::vector<std::string> SplitAtUnderscores(const std::string& text) {
  // Starts with one empty part so that back() is valid at once; "coin_" gives "coin" and an empty
  // amount.
  std::vector<std::string> parts{{}};
  for (char c : text) {
    if (c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<int> ReadCodeAmount(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  // from_chars takes a minus but no plus.
  if (begin + 1 < end && text[begin] == '+' && text[begin + 1] >= '0' && text[begin + 1] <= '9') ++begin;
  if (begin == end) return std::nullopt;

  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  const auto [stop, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "12x" stops at the x, and a number beyond the range of int
  // sets the error.
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

std::optional<std::string> ApplyDeveloperCode(const std::string& code) {
  const std::vector<std::string> parts = SplitAtUnderscores(code);
  // Parts after the second are ignored, so "coin_5_9" adds 5.
  if (parts.size() < 2) return kNotValid;
  const std::optional<int> amount = ReadCodeAmount(parts[1]);
  if (!amount) return kNotValid;

  const std::string& kind = parts[0];
  const int n = *amount;
  PlayerData& player = PlayerData::current;
  if (kind == "coin") {
    player.AddCoin(n, "Input Code", "free", true);
    GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
    return "add coin: " + std::to_string(n);
  }
  if (kind == "lotus") {
    player.AddFlower(n);
    GlobalEvents().NotifyEvent(GlobalEventId::FlowerChange, player.flowerCount);
    return "add lotus: " + std::to_string(n);
  }
  if (kind == "level") {
    // The card game has levels 1 to 500: any other next level is no level at all.
    if (n < kFirstLevel || n > kLastLevel) return kNotValid;
    // The next level is this plus one: "level_12" stores 11.
    player.solitaireData.lastLevelPlay = n - 1;
    return "level: " + std::to_string(n) + "unlocked";
  }
  if (kind == "live") {
    player.AddStamina(n);
    GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
  }
  // Reached by "live" after its change and by kinds not known here; neither has a toast.
  return std::nullopt;
}

}  // namespace tavik
