#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "levels/maker/batch_writer.h"

int main(int argc, char** argv) {
  std::string levels = "assets/levels";
  std::string settings = "assets/settings.json";
  std::string target;

  CLI::App app("Makes, checks and enciphers the levels of Tavik Solitaire.");
  app.require_subcommand(1);
  app.add_option("--levels", levels, "The folder of level sources");
  CLI::App* encipher = app.add_subcommand("encipher", "Write the level files that the game reads");
  encipher->add_option("--settings", settings, "The file that holds the level key");
  encipher->add_option("folder", target)->required();
  CLI11_PARSE(app, argc, argv);

  try {
    tavik::levels::EncipherLevels(levels, target, settings);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
