#include <fmt/format.h>

#include <string>

#include "core/panels/panel_base.h"
#include "core/panels/panel_manager.h"
#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/player/player_json.h"
#include "core/popups/popup_system.h"
#include "decor/rooms/room_data_table.h"
#include "driver/commands.h"
#include "engine/render/sprite.h"

namespace tavik {
namespace {

/// How many sprites of a numbered family the atlases hold: "themes/theme_{}" counts theme_0, theme_1, ...
int CountSprites(std::string_view pattern) {
  int count = 0;
  while (Sprites::Find(fmt::format(fmt::runtime(pattern), count))) ++count;
  return count;
}

/// What the game can show, so that a script needs no list of its own: the registered popup types, the
/// panels of the scene in hand (by member name, or by class name for those that no member names), the
/// rooms with their items, and the number of play backgrounds and card skins.
void DescribeCatalog(Call& call) {
  call.arguments.End();

  Answer& popups = call.answer["popups"] = Answer::array();
  for (const auto& [type, unused] : PopupSystem::Instance().popupTable) popups.push_back(PopupTypeName(type));

  Answer& panels = call.answer["panels"] = Answer::array();
  if (PanelManager* manager = PanelManager::instance.Get()) {
    for (const PanelBase* panel : manager->node().GetAllInChildren<PanelBase>(true)) {
      if (panel->node().Parent() == &manager->node()) panels.push_back(panel->node().name);
    }
  }

  Answer& rooms = call.answer["rooms"] = Answer::array();
  for (const RoomData& room : RoomDataTable::Instance().data) {
    rooms.push_back({{"id", room.id}, {"name", room.name}, {"bundle", room.assetBundleName}});
  }
  call.answer["themes"] = CountSprites("themes/theme_{}");
  call.answer["skins"] = CountSprites("cards/back_{}");
}

/// Lays a JSON merge patch over the player record, as if the file had held it; the scene loaded next
/// reads it, the home included.
void PatchPlayer(Call& call) {
  const Answer patch = Answer::parse(call.arguments.Rest(), nullptr, false);
  if (patch.is_discarded() || !patch.is_object())
    throw std::invalid_argument("the patch is not a JSON object");

  Answer player = Answer::parse(ToJson(PlayerData::current));
  player.merge_patch(patch);
  const std::optional<PlayerData> patched = ParsePlayerData(player.dump());
  if (!patched) throw std::invalid_argument("the patched record does not read back");
  PlayerData::current = *patched;
  // The loaded room's items would otherwise carry their own progress back over the patch.
  Model::Instance().playRoomData.SetRoomId(0);
}

constexpr Command kCommands[] = {
    {"catalog", "", DescribeCatalog},
    {"player", "JSON", PatchPlayer},
};

}  // namespace

std::span<const Command> GalleryCommands() {
  return kCommands;
}

}  // namespace tavik
