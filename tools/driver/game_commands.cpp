#include <fmt/format.h>

#include "core/player/player_json.h"
#include "driver/commands.h"

namespace tavik {
namespace {

void DescribeState(Call& call) {
  call.answer["scene"] = World::Get().SceneName();
  call.answer["player"] = Answer::parse(ToJson(PlayerData::current));
}

void NeedsCardPlay(Call&) {
  throw std::runtime_error("the game has no card play or level map yet");
}

constexpr Command kCommands[] = {
    {"state", "", DescribeState},
    {"level", "N", NeedsCardPlay},
    {"board", "", NeedsCardPlay},
};

}  // namespace

std::span<const Command> GameCommands() {
  return kCommands;
}

}  // namespace tavik
