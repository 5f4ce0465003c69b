// The developer code typed into the settings: split, its amount read, and applied to the wallet, the next
// level or the lives. Whatever is typed, the balances stay ones the game can count on, the next level is
// one of the game's, and the toast is one the code can answer.

#include <string>

#include "core/player/player_data.h"
#include "decor/popups/developer_code.h"
#include "fuzz_files.h"

using namespace tavik;

namespace {

constexpr int kLevelCount = 500;

bool StartsWith(const std::string& text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

bool IsAToast(const std::string& toast) {
  return toast == "The code is not valid" || StartsWith(toast, "add coin: ") ||
         StartsWith(toast, "add lotus: ") || (StartsWith(toast, "level: ") && toast.ends_with("unlocked"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheFuzzFiles();
  PlayerData& player = PlayerData::current;
  // The wallet is carried from one input to the next, so that codes add up as they would when typed.
  const std::optional<std::string> toast = ApplyDeveloperCode(std::string(TextOf(data, size)));

  if (toast && !IsAToast(*toast)) std::abort();
  if (player.cointCount < 0 || player.flowerCount < 0 || player.stamina.count < 0) std::abort();
  const int next = player.solitaireData.lastLevelPlay + 1;
  if (next < 1 || next > kLevelCount) std::abort();
  return 0;
}
