/*
 * Reads the flags into SimulationOptions, then hands Serve to RunProgram as the work to do. Serve
 * boots a Driver and trades lines with the caller: one command in from standard input, one line of
 * JSON out. The exchange ends when the engine has quit or the input runs out.
 */
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "driver/driver.h"

namespace tavik {
namespace {

constexpr int kLongestSide = 8192;

DateTime ParseNow(const std::string& text) {
  const std::optional<DateTime> now = DateTime::Parse(text);
  if (!now) throw CLI::ValidationError("--now", "write it as 2026-01-06T10:00:00");
  return *now;
}

PixelSize ParseSize(const std::string& text) {
  std::istringstream in(text);
  PixelSize size;
  char times = 0;
  // eof() holds only if the height ran up to the end of the text, so "720x1280px" is refused.
  const bool parsed = in >> size.width >> times >> size.height && times == 'x' && in.eof();
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (!parsed || shorter < 16 || longer > kLongestSide) {
    throw CLI::ValidationError("--size", "write it as 720x1280, each side from 16 to 8192");
  }
  return size;
}

void Serve(const SimulationOptions& options) {
  Driver driver(options);
  driver.Boot();
  // HasQuit is asked before getline, so after a command that quits the loop does not wait for
  // another line.
  for (std::string line; !driver.engine().HasQuit() && std::getline(std::cin, line);) {
    const nlohmann::ordered_json answer = driver.Execute(line);
    // Bytes that are not UTF-8 are replaced, where dump would otherwise throw. std::endl flushes,
    // so a caller on a pipe has its answer before it sends more.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  driver.engine().Quit();
}

}  // namespace
}  // namespace tavik

// RunProgram reports whatever the driver throws; making the flags throws only on a mistake in them.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  using namespace tavik;
  SimulationOptions options;
  const auto setNow = [&](const std::string& text) { options.now = ParseNow(text); };
  const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };

  CLI::App flags("Runs Tavik Solitaire on simulated time, by commands on standard input.", "tavik-driver");
  flags.add_option("--data", options.data, "Where to save")->type_name("DIR")->required();
  flags.add_option("--seed", options.seed, "The seed of all chance")->type_name("N")->capture_default_str();
  flags.add_option_function<std::string>("--now", setNow, "The local time at the start")
      ->default_str(options.now.ToString());
  // default_str only fills the help text; the size used without the flag is the one in
  // SimulationOptions, so the two must agree.
  flags.add_option_function<std::string>("--size", setSize, "The window, in pixels")->default_str("720x1280");
  flags.add_option("--settings", options.settings, "JSON to lay over the shipped settings")
      ->type_name("FILE");
  return RunProgram(flags, argc, argv, [&] { Serve(options); });
}
