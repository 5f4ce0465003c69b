/*
 * Funnels the application's pause, focus, quit and scene-load events into one static save, which
 * other code can call as well.
 */
#include "core/player/serialize_event_handler.h"

#include <spdlog/spdlog.h>

#include "core/player/model.h"
#include "core/player/player_json.h"
#include "core/utility/saturate.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"

namespace tavik {

void SerializeEventHandler::SaveData() {
  Model& model = Model::Instance();
  // The home design is brought up to date before the write, and a false result skips the player
  // file. The preferences are flushed either way.
  if (model.isLoaded && model.UpdatePlayerHomeDesignData()) model.Save();
  Prefs::Flush();
}

void SerializeEventHandler::showData() {
  const UnlockedRoomData* room = PlayerData::current.homeDesignData.GetCurrentUnlockedRoomData();
  if (room) spdlog::error("{}", ToJson(room->boughtItemData));
}

void SerializeEventHandler::OnCreate() {
  node().KeepAcrossLoads();
  World::Get().beforeSceneLoad.Connect(this, SaveData);
}

void SerializeEventHandler::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void SerializeEventHandler::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

void SerializeEventHandler::OnApplicationQuit() {
  // A reference into the current record, so the sum must be stored before SaveData or the file
  // would miss these seconds.
  int& secondsPlayed = PlayerData::current.tempData.totalTimePlay;
  secondsPlayed = SaturatingAdd(secondsPlayed, Truncate(Time::SinceSceneLoad()));
  SaveData();
}

}  // namespace tavik
