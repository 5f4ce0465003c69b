#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace tavik {

/// What the game's programs share: the log on standard error, --help and --version, and one line and a
/// failing exit code for a bad flag or whatever `run` throws. Answers the exit code.
int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& run);

}  // namespace tavik
