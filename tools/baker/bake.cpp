/*
 * Bakes one atlas for each source folder that holds sprites, into the same relative folder of the
 * output. Atlases whose sources are gone are cleared first, then the folders whose receipt does
 * not match are rebuilt as jobs. The fingerprint of a folder's sprites serves both as the test for
 * staleness and as the key of the bundled atlas in the cache.
 */
#include "baker/bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "baker/atlas.h"
#include "baker/jobs.h"

namespace baker {
namespace {

// Lies next to each atlas: the fingerprint of its sources, then the name of each of its files.
constexpr const char* kReceipt = ".receipt";

using Folders = std::map<fs::path, std::vector<Sprite>>;

std::string FingerprintOf(const std::vector<Sprite>& sprites) {
  std::string recipe;
  for (const Sprite& sprite : sprites) {
    recipe += fmt::format("{} {} {} {}\n", sprite.name, fmt::join(sprite.pivot, " "),
                          fmt::join(sprite.border, " "), sprite.svg);
  }
  return Fingerprint(recipe);
}

struct Receipt {
  std::string fingerprint;
  std::vector<std::string> files;
};

Receipt ReadReceipt(const fs::path& folder) {
  if (!fs::exists(folder / kReceipt)) return {};
  std::istringstream lines(ReadFile(folder / kReceipt));
  Receipt receipt;
  lines >> receipt.fingerprint;
  // Names are split at white space, so an atlas file name must not contain any.
  for (std::string name; lines >> name;) receipt.files.push_back(name);
  return receipt;
}

// Only the presence of the files is checked, not their content: deleting a page makes the folder
// stale, editing it does not.
bool IsUpToDate(const fs::path& folder, const std::string& fingerprint) {
  const Receipt receipt = ReadReceipt(folder);
  return receipt.fingerprint == fingerprint &&
         std::ranges::all_of(receipt.files,
                             [&](const std::string& name) { return fs::exists(folder / name); });
}

// Removes only what a bake wrote there.
void RemoveAtlas(const fs::path& folder) {
  for (const fs::path name : ReadReceipt(folder).files) fs::remove(folder / name.filename());
  fs::remove(folder / kReceipt);
}

void RemoveOrphans(const fs::path& output, const Folders& wanted) {
  // The folders are collected first, because removing entries during the walk could upset the
  // iterator.
  std::vector<fs::path> orphans;
  for (const fs::path& file : fs::recursive_directory_iterator(output)) {
    if (file.filename() == kReceipt && !wanted.contains(file.parent_path()))
      orphans.push_back(file.parent_path());
  }
  for (fs::path folder : orphans) {
    RemoveAtlas(folder);
    // Parents left empty go too, up to but not including the output folder.
    for (; folder != output && fs::is_empty(folder); folder = folder.parent_path()) fs::remove(folder);
  }
}

// The cache keeps an atlas as one piece: the name, size and content of each file in turn.
std::string Bundle(const AtlasFiles& files) {
  std::string bundle;
  for (const auto& [name, content] : files) bundle += fmt::format("{} {} {}", name, content.size(), content);
  return bundle;
}

AtlasFiles Unbundle(const std::string& bundle) {
  AtlasFiles files;
  std::istringstream stream(bundle);
  std::string name;
  for (std::streamsize size = 0; stream >> name >> size;) {
    files[name].resize(size);
    // Skips the one space after the size, then reads by count, since a PNG may hold spaces and
    // line breaks.
    stream.ignore().read(files[name].data(), size);
  }
  return files;
}

void WriteAtlas(const fs::path& folder, const AtlasFiles& files, const std::string& fingerprint) {
  RemoveAtlas(folder);
  std::string receipt = fingerprint + "\n";
  for (const auto& [name, content] : files) {
    WriteFile(folder / name, content);
    receipt += name + "\n";
  }
  // Written last, so that a bake that breaks off before it leaves no receipt and the folder is
  // done again.
  WriteFile(folder / kReceipt, receipt);
}

}  // namespace

int BakeArt(const fs::path& source, const fs::path& output, const Cache& cache) {
  fs::create_directories(output);
  const fs::path root = fs::canonical(output);

  Folders folders;
  for (Sprite& sprite : ReadSprites({source})) {
    // With the source folder art, art/ui/a.svg is filed under the folder ui of the output root.
    folders[(root / sprite.file.lexically_relative(source)).parent_path()].push_back(std::move(sprite));
  }
  RemoveOrphans(root, folders);

  std::vector<std::pair<fs::path, std::string>> stale;
  for (const auto& [folder, sprites] : folders) {
    const std::string fingerprint = FingerprintOf(sprites);
    if (!IsUpToDate(folder, fingerprint)) stale.emplace_back(folder, fingerprint);
  }
  RunJobs(stale.size(), [&](std::size_t index) {
    const auto& [folder, fingerprint] = stale[index];
    const std::vector<Sprite>& sprites = folders.at(folder);
    const std::string bundle = cache.Get(fingerprint, [&] { return Bundle(MakeAtlas(sprites, cache)); });
    WriteAtlas(folder, Unbundle(bundle), fingerprint);
  });
  return static_cast<int>(stale.size());
}

}  // namespace baker
