/*
 * The command line is parsed into local variables, and the callback of the chosen subcommand then
 * does the work while still inside the parse. Faults of the options and of the work therefore both
 * surface at the one try block.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "baker/bake.h"
#include "baker/sheet.h"

// The parse below catches what a bake throws; making the flags throws only on a mistake in them.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  using namespace baker;

  CLI::App app("Bakes the SVG art of Tavik Solitaire; see docs/art.md.");
  // Lets --cache also stand behind the subcommand. Subcommands inherit this when they are made, so
  // it must be set before them.
  app.require_subcommand(1)->fallthrough();
  fs::path cache = Cache::DefaultFolder();
  app.add_option("--cache", cache, "Where results are kept between bakes");
  fs::path output;

  fs::path source;
  CLI::App* art = app.add_subcommand("art", "Bake each folder into an atlas");
  art->add_option("SRC", source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  art->add_option("OUT", output, "The folder of atlases")->required();
  // The cache is made within the callback because `cache` has its final value only after parsing.
  art->callback([&] { BakeArt(source, output, Cache(cache)); });

  std::vector<fs::path> sources;
  SheetOptions options;
  CLI::App* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet");
  sheet->add_option("OUT", output, "The PNG file to write")->required();
  sheet->add_option("SOURCES", sources, "Files and folders")->required()->check(CLI::ExistingPath);
  sheet->add_option("--scale", options.scale, "Pixels a unit")->check(CLI::Range(0.05, 8.0));
  sheet->add_option("--background", options.background, "An SVG colour");
  sheet->callback([&] { WriteFile(output, MakeSheet(ReadSprites(sources), options, Cache(cache)).ToPng()); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
