/*
 * Finds shipped files by path, ignoring case, with or without the extension, and reads them as
 * text or JSON. An index of the asset folder translates the path into the file's real spelling.
 * Locate, LoadText and LoadJson throw AssetError on failure, while the Try calls return nothing. A
 * failed lookup is noted in AssetMisses either way.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_misses.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // `tolower` is undefined for negative values, which a plain `char` may hold.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Every shipped file, by its path in lower case. Nothing else can be reached through a resource path.
struct Index {
  fs::path folder;
  std::map<std::string, std::string> byPath;
  std::map<std::string, std::string> byStem;
};

const Index& CurrentIndex() {
  static Index index;
  const FileSystem& files = *CurrentPlatform().files;
  // The folder is listed again only when it changes, so files added to the same folder later are
  // not seen.
  if (index.folder == files.AssetFolder()) return index;

  index = {files.AssetFolder()};
  for (const fs::path& file : files.List(index.folder)) {
    index.byPath.emplace(Lowered(file.string()), file.string());
    // "Rooms/Kitchen.json" is found here as "rooms/kitchen". `emplace` keeps the first entry, so
    // if two files differ only in extension, the stem stands for the one listed first; the other
    // needs its full name.
    index.byStem.emplace(Lowered(fs::path(file).replace_extension().string()), file.string());
  }
  return index;
}

}  // namespace

std::string Resources::LoadText(std::string_view path) {
  std::optional<std::string> bytes = CurrentPlatform().files->Read(Locate(path));
  if (!bytes) throw AssetError(fmt::format("cannot read the asset \"{}\"", path));
  return std::move(*bytes);
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
  const std::optional<fs::path> file = TryLocate(path);
  return file ? CurrentPlatform().files->Read(*file) : std::nullopt;
}

nlohmann::json Resources::LoadJson(std::string_view path) {
  try {
    return nlohmann::json::parse(LoadText(path));
  } catch (const nlohmann::json::exception& error) {
    // Turned into AssetError, so that a caller such as AssetBundle::Load has one type to catch for
    // missing and damaged files.
    throw AssetError(fmt::format("the asset \"{}\" is damaged: {}", path, error.what()));
  }
}

fs::path Resources::Locate(std::string_view path) {
  if (std::optional<fs::path> file = TryLocate(path)) return *file;
  throw AssetError(fmt::format("missing asset \"{}\" in {}", path, CurrentIndex().folder.string()));
}

std::optional<fs::path> Resources::TryLocate(std::string_view path) {
  const Index& index = CurrentIndex();
  const std::string key = Lowered(path);
  // Full names are tried first, so "notes.txt" finds that very file before the stem of a
  // "notes.txt.json".
  for (const auto* names : {&index.byPath, &index.byStem}) {
    if (const auto found = names->find(key); found != names->end()) return index.folder / found->second;
  }
  AssetMisses::Note("file", path);
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // The slash keeps "room" from matching "rooms/kitchen.json", so `folder` must come without one
  // at its end. An empty folder lists everything.
  const std::string prefix = folder.empty() ? "" : Lowered(folder) + "/";
  std::vector<std::string> paths;
  // The map makes the order that of the lower-case paths, though the results keep their real
  // spelling.
  for (const auto& [key, path] : CurrentIndex().byPath) {
    if (key.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

}  // namespace tavik
