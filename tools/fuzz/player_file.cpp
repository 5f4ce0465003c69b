// The player file: read, repaired, and written back. What a repaired record writes must read back as
// the same record, and its balances must be ones the game can count on.

#include "core/player/model.h"
#include "core/player/player_json.h"
#include "core/player/player_repair.h"
#include "fuzz_files.h"

using namespace tavik;

namespace {

bool RoomExists(int roomId) {
  return roomId <= 3;
}

/// The load from the file, for one input in eight; the others are read and repaired in memory, which is
/// many times faster.
PlayerData& Load(std::string_view text) {
  if (text.size() % 8 == 0) {
    TheFuzzFiles().Put(PlayerData::kFileName, text);
    Model& model = Model::Instance();
    model.roomExists = RoomExists;
    model.Load();
    return PlayerData::current;
  }
  static PlayerData player;
  player = ParsePlayerData(text).value_or(PlayerData{});
  Repair(player, RoomExists);
  return player;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheFuzzFiles();
  PlayerData& player = Load(TextOf(data, size));
  if (player.cointCount < 0 || player.flowerCount < 0 || player.stamina.count < 0) std::abort();
  if (!player.homeDesignData.GetUnlockedRoomData(player.homeDesignData.currentRoomId)) std::abort();

  const std::string written = ToJson(player);
  const std::optional<PlayerData> again = ParsePlayerData(written);
  if (!again || ToJson(*again) != written) std::abort();
  return 0;
}
