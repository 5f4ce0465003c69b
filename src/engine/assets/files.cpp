/*
 * Works on files of the data folder by relative name. Calls go through Locate, which gives the
 * full path or refuses the name, and then to the platform's file system. For calls that change the
 * disk, Succeeded turns the error code into a log line and a bool.
 */
#include "engine/assets/files.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

FileSystem& Disk() {
  return *CurrentPlatform().files;
}

bool Succeeded(std::string_view action, std::string_view name, std::error_code error) {
  if (error) spdlog::error("Cannot {} {}: {}", action, name, error.message());
  return !error;
}

}  // namespace

std::optional<fs::path> Files::Locate(std::string_view name) {
  const fs::path path(name);
  // Looks at whole steps, so "a..b" passes, while "a/../b" is refused although it would stay
  // inside.
  const bool climbs = std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; });
  // A system call that takes a C string would stop at a NUL and reach another file than the one
  // named.
  if (name.empty() || path.is_absolute() || climbs || name.find('\0') != std::string_view::npos) {
    spdlog::error("\"{}\" is not a name in the data folder", name);
    return std::nullopt;
  }
  return Disk().DataFolder() / path;
}

bool Files::Exists(std::string_view name) {
  const auto file = Locate(name);
  return file && Disk().Exists(*file);
}

std::optional<std::string> Files::Read(std::string_view name) {
  const auto file = Locate(name);
  return file ? Disk().Read(*file) : std::nullopt;
}

std::vector<std::string> Files::List(std::string_view folder) {
  std::vector<std::string> names;
  if (const auto path = Locate(folder)) {
    // The folder goes in front, so that a listed name can be handed straight back to Read or
    // Delete.
    for (const fs::path& file : Disk().List(*path)) names.push_back((folder / file).lexically_normal());
  }
  return names;
}

bool Files::Write(std::string_view name, std::string_view bytes) {
  const auto file = Locate(name);
  return file && Succeeded("write", name, Disk().Write(*file, bytes));
}

bool Files::Rename(std::string_view from, std::string_view to) {
  const auto source = Locate(from);
  const auto target = Locate(to);
  return source && target && Succeeded("rename", from, Disk().Rename(*source, *target));
}

bool Files::Delete(std::string_view name) {
  const auto file = Locate(name);
  return file && Succeeded("delete", name, Disk().Remove(*file));
}

bool Files::KeepAside(std::string_view name) {
  std::string aside;
  // The empty `aside` lets the first round run before there is a name to test. A refused name ends
  // the loop as well, since Exists is false for it, and Rename then fails.
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", name, number);
  }
  if (!Rename(name, aside)) return false;
  spdlog::warn("{} cannot be read, and is kept as {}", name, aside);
  return true;
}

}  // namespace tavik
