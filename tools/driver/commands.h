#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "driver/arguments.h"
#include "driver/driver.h"

namespace tavik {

using Answer = nlohmann::ordered_json;

struct Call {
  Driver& driver;
  Arguments& arguments;
  Answer& answer;
};

/// A command reads all its arguments before it acts, and fails by throwing.
struct Command {
  std::string_view name;
  std::string_view usage;  ///< Empty for a command without arguments.
  void (*run)(Call&);
};

/// Time, input, the screen and the outside services.
std::span<const Command> DeviceCommands();

/// Scenes, popups, panels and the player.
std::span<const Command> GameCommands();

/// What the game can show, and the player record to show it with.
std::span<const Command> GalleryCommands();

}  // namespace tavik
