/*
 * A command line tool with one subcommand per task: generate, check, families, sheet and encipher.
 * All flags write into one Options, and each subcommand's callback passes it to a plain function.
 * Those callbacks run inside the parse in main, so what a command throws is caught there and
 * becomes the exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "levels/maker/batch_writer.h"
#include "levels/maker/generator.h"
#include "levels/maker/layout.h"
#include "levels/maker/pictures.h"
#include "levels/model/level_check.h"
#include "levels/model/text.h"

namespace tavik::levels {
namespace {

struct Options {
  std::string levels = "assets/levels";
  std::string lines = "tests/data/winning_lines.txt";
  std::string settings = "assets/settings.json";
  // Shared by the subcommands: the curve of check, the drawing of sheet and families, the target
  // folder of encipher. Only check may leave it empty.
  std::string output;
  unsigned seed = 1;
  int first = 1;
  int last = kLevelCount;
  int columns = 10;
};

std::string Summary(int number, const LevelFile& level) {
  return fmt::format("{:3} {:<15} {:2} cards, hand {:2}, boss {}, target {:5}", number, level.layout,
                     level.cards.size(), level.handCardCount, level.bossCardCount, level.targetScore);
}

void GenerateLevels(const Options& options) {
  std::vector<WinningLine> lines;
  // Each level is saved as soon as it is finished, but the lines only after the last one, so a run
  // that throws midway leaves new levels beside the old file of lines.
  Generate(options.levels, options.seed, [&](const FinishedLevel& level) {
    SaveLevel(options.levels, level.line.level, level.file);
    lines.push_back(level.line);
    fmt::print(stderr, "{}\n", Summary(level.line.level, level.file));
  });
  WriteWinningLines(options.lines, lines);
}

void CheckLevels(const Options& options) {
  std::vector<double> winRates;
  int faults = 0;
  // The file of lines decides what is checked: a level without a line in it is not looked at.
  for (const WinningLine& line : ReadWinningLines(options.lines)) {
    const LevelFile level = LoadLevel(options.levels, line.level);
    Fault fault = LevelFault(level);
    // The line is tried only on a level that is sound in itself, and the first fault found is the
    // one reported.
    if (!fault) fault = LineFault(level, line);
    // A faulty level is not measured but still enters a 0, so the curve keeps one value per line.
    const double rate = winRates.emplace_back(fault ? 0 : WinRate(level, line.level));
    if (!fault && !AllowedWinRate(line.level).Holds(rate)) fault = "too easy or too hard";
    fmt::print("{}, wins {:4.1f}%: {}\n", Summary(line.level, level), 100 * rate, fault.value_or("ok"));
    faults += fault.has_value();
  }
  // Written before the throw below, so the curve is there even when levels have faults.
  if (!options.output.empty()) WriteFile(options.output, DifficultyCurve(winRates));
  if (faults > 0) throw std::runtime_error(fmt::format("levels with a fault: {}", faults));
}

void DrawLevels(const Options& options) {
  std::vector<Thumbnail> thumbnails;
  for (int number = options.first; number <= options.last; ++number) {
    const LevelFile level = LoadLevel(options.levels, number);
    thumbnails.push_back({fmt::format("{} {}", number, level.layout), level});
  }
  WriteFile(options.output, ContactSheet(thumbnails, options.columns));
}

// The smallest, a middling and the largest take of each family.
void DrawFamilies(const Options& options) {
  std::vector<Thumbnail> thumbnails;
  for (const Family& family : AllFamilies()) {
    // Each family starts from the same seed, so its takes do not depend on the families drawn
    // before it.
    Dice dice(options.seed);
    std::vector<Layout> takes = Takes(family, dice);
    std::ranges::stable_sort(takes, {}, [](const Layout& take) { return take.cards.size(); });
    fmt::print("{:<15} {:3} takes", family.name, takes.size());
    for (std::size_t i = 0; i < 3 && !takes.empty(); ++i) {
      // With 7 takes this picks 0, 3 and 6; with 2 it picks 0, 0 and 1. The test for an empty list
      // keeps size() - 1 from wrapping around.
      const Layout& take = takes[i * (takes.size() - 1) / 2];
      // A take that cannot be mounted is noted in the printed line and left out of the drawing.
      const std::optional<LevelFile> level = Mount(take, dice);
      fmt::print(", {} cards{}", take.cards.size(), level ? "" : " (no cells)");
      if (level) thumbnails.push_back({fmt::format("{} {}", family.name, take.cards.size()), *level});
    }
    fmt::print("\n");
  }
  WriteFile(options.output, ContactSheet(thumbnails, options.columns));
}

void AddCommands(CLI::App& app, Options& options) {
  const auto add = [&](const char* name, const char* purpose, void (*run)(const Options&)) {
    // The callback runs after this function has returned, so run is copied and options must be the
    // caller's own object, which outlives the parse.
    return app.add_subcommand(name, purpose)->callback([&options, run] { run(options); });
  };
  add("generate", "Make all levels and their winning lines", GenerateLevels);
  add("check", "Check and measure every level", CheckLevels)
      ->add_option("--curve", options.output, "Draw the win rates to this SVG file");
  add("families", "Draw some takes of each layout family", DrawFamilies)
      ->add_option("svg", options.output)
      ->required();

  CLI::App* sheet = add("sheet", "Draw a contact sheet of levels", DrawLevels);
  sheet->add_option("svg", options.output)->required();
  sheet->add_option("--first", options.first);
  sheet->add_option("--last", options.last);

  // The lambda captures nothing, which lets it convert to the function pointer that add expects.
  CLI::App* encipher = add("encipher", "Write the level files that the game reads", [](const Options& given) {
    EncipherLevels(given.levels, given.output, given.settings);
  });
  encipher->add_option("folder", options.output)->required();
  encipher->add_option("--settings", options.settings, "The file that holds the level key");
}

}  // namespace
}  // namespace tavik::levels

// The parse below catches what a command throws; making the flags throws only on a mistake in them.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  tavik::levels::Options options;
  CLI::App app("Makes, checks and enciphers the levels of Tavik Solitaire.");
  // Options and subcommands copy these defaults when they are created, so this and the next line
  // must come before any are added.
  app.option_defaults()->always_capture_default();
  // fallthrough lets the shared flags, such as --seed, also stand after the name of the
  // subcommand.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--levels", options.levels, "The folder of level sources");
  app.add_option("--lines", options.lines, "The file of winning lines");
  app.add_option("--seed", options.seed);
  app.add_option("--columns", options.columns, "Thumbnails in a row")->check(CLI::PositiveNumber);
  tavik::levels::AddCommands(app, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError is itself a std::exception, so it must be caught first; exit prints the message
    // or the help and gives the matching code.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
