/*
 * Gives the fuzz targets a platform of a simulated clock and desktop files, with a fresh temporary
 * data folder that is removed at the end. The constructor installs it as the current platform, so
 * TheFuzzFiles must be called before code that reads through it.
 */
#include "fuzz_files.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/platform.h"

namespace tavik {
namespace {

std::filesystem::path NewDataFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavik-fuzz-XXXXXX";
  // mkdtemp writes the real name over the X's, so pattern then holds the folder made.
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

}  // namespace

FuzzFiles::FuzzFiles()
    : clock(Clock::Instant(std::chrono::sys_days(std::chrono::year(2026) / 1 / 6))),
      files(TAVIK_SOURCE_ASSETS, NewDataFolder()) {
  spdlog::set_level(spdlog::level::off);
  CurrentPlatform() = {.clock = &clock, .files = &files};
}

FuzzFiles::~FuzzFiles() {
  // With an error code remove_all reports a failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(files.DataFolder(), ignored);
}

void FuzzFiles::Put(std::string_view name, std::string_view bytes) {
  // What the readers keep aside would pile up over a run, and slow each later one down.
  for (const auto& entry : std::filesystem::directory_iterator(files.DataFolder())) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
      std::filesystem::remove(entry.path());
    }
  }
  if (files.Write(files.DataFolder() / name, bytes)) std::abort();
}

FuzzFiles& TheFuzzFiles() {
  static FuzzFiles files;
  return files;
}

}  // namespace tavik
