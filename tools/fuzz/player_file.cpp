// The player file: read, repaired, and written back. What a repaired record writes must read back as
// the same record, and its balances must be ones the game can count on.

#include "core/player/model.h"
#include "core/player/player_json.h"
#include "fuzz_files.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFiles& files = TheFuzzFiles();
  files.Put(PlayerData::kFileName, TextOf(data, size));

  Model& model = Model::Instance();
  model.roomExists = [](int roomId) { return roomId <= 3; };
  model.Load();
  PlayerData& player = PlayerData::current;
  if (player.cointCount < 0 || player.flowerCount < 0 || player.stamina.count < 0) std::abort();
  if (!player.homeDesignData.GetUnlockedRoomData(player.homeDesignData.currentRoomId)) std::abort();

  const std::string written = ToJson(player);
  const std::optional<PlayerData> again = ParsePlayerData(written);
  if (!again || ToJson(*again) != written) std::abort();
  return 0;
}
