/*
 * Sets up the log, ignores SIGPIPE, parses the flags and then calls the program's own function,
 * turning the outcome into an exit code: 0, 1 for an exception from the run, 2 for a bad flag.
 */
#include "app/program.h"

#include <csignal>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "platform/device.h"

namespace tavik {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

void SetUpLog() {
  spdlog::set_default_logger(spdlog::stderr_color_mt("log"));
  spdlog::set_pattern("%T.%e %^%l%$: %v");
  spdlog::cfg::load_env_levels();
}

}  // namespace

int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& run) {
  SetUpLog();
  std::signal(SIGPIPE, SIG_IGN);  // A closed pipe or socket must not end the game unsaved.
  flags.set_version_flag("--version", flags.get_name() + " " + Device::AppVersion());

  // CLI11 throws Success for --help and --version. It derives from ParseError, and that from
  // std::exception, so the handlers must go from the narrowest to the widest.
  try {
    flags.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& answered) {
    return flags.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", flags.get_name(), error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", flags.get_name(), error.what());
    return kFailure;
  }
}

}  // namespace tavik
