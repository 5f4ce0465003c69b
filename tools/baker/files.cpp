/*
 * Reading takes the whole file as bytes, and writing goes to a randomly named draft beside the
 * target that is then renamed over it.
 */
#include "baker/files.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

namespace baker {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw FileError(file, "cannot be read");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path draft = fmt::format("{}.{:x}.draft", file.string(), std::random_device()());
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  // Closing flushes, so the check below also sees a write that fails only at the end.
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw FileError(file, "cannot be written");
  }
  fs::rename(draft, file);
}

}  // namespace baker
