/*
 * Finds the command for a line, runs it and turns the outcome into one JSON answer. A failure gets
 * a fresh answer, so fields filled in before the throw are dropped.
 */
#include "driver/driver.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/commands.h"

namespace tavik {
namespace {

const Command* FindCommand(std::string_view name) {
  for (const std::span<const Command> table : {DeviceCommands(), GameCommands(), GalleryCommands()}) {
    const auto found = std::ranges::find(table, name, &Command::name);
    // The address is that of an element of a static table, not of the span, so it outlives the
    // loop.
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

Answer Failure(std::string_view error) {
  return {{"ok", false}, {"error", error}};
}

}  // namespace

void Driver::Boot() {
  application_.emplace().Start();
}

Answer Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return Failure("no command");

  const std::string name = arguments.Word();
  const Command* command = FindCommand(name);
  if (!command) return Failure(fmt::format("unknown command '{}'", name));

  try {
    if (command->usage.empty()) arguments.End();
    Answer answer = {{"ok", true}};
    Call call{*this, arguments, answer};
    command->run(call);
    return answer;
  } catch (const std::invalid_argument& error) {
    // The line "wait" alone gives: too few words; usage: wait SECONDS.
    const std::string_view space = command->usage.empty() ? "" : " ";
    return Failure(fmt::format("{}; usage: {}{}{}", error.what(), name, space, command->usage));
  } catch (const std::exception& error) {
    return Failure(error.what());
  }
}

}  // namespace tavik
