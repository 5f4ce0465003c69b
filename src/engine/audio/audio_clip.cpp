/*
 * Opens sounds and shares them between clips. A map of weak pointers, keyed by the located file,
 * lets `Load` reuse a sound while something still owns it, and a list of strong pointers keeps
 * such sounds alive from `HoldLoaded` to `ReleaseHeld`. `FromFile` and `FromBytes` bypass both and
 * open the sound anew.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/assets/resources.h"

namespace tavik {
namespace {

using Loaded = std::map<std::filesystem::path, std::weak_ptr<const Sound>>;

Loaded& TheLoaded() {
  static Loaded loaded;
  return loaded;
}

std::vector<std::shared_ptr<const Sound>>& TheHeld() {
  static std::vector<std::shared_ptr<const Sound>> held;
  return held;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  Loaded& loaded = TheLoaded();
  const std::filesystem::path file = Resources::Locate(path);
  // A file not seen before gets an empty entry here, whose `lock` gives null just as an expired
  // one does.
  std::shared_ptr<const Sound> sound = loaded[file].lock();
  if (!sound) sound = OpenSound(file.stem(), Resources::LoadText(path));
  if (!sound) throw AssetError(fmt::format("the asset \"{}\" is not a sound", path));
  loaded[file] = sound;
  return AudioClip(std::move(sound));
}

void AudioClip::HoldLoaded() {
  // Expired entries go first, so that `lock` puts no nulls in the held list.
  std::erase_if(TheLoaded(), [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [file, sound] : TheLoaded()) TheHeld().push_back(sound.lock());
}

void AudioClip::ReleaseHeld() {
  TheHeld().clear();
}

AudioClip AudioClip::TryLoad(std::string_view path) {
  try {
    return Load(path);
  } catch (const AssetError&) {
    return {};
  }
}

AudioClip AudioClip::FromFile(std::string_view nameInDataFolder) {
  std::optional<std::string> bytes = Files::Read(nameInDataFolder);
  if (!bytes) return {};
  return FromBytes(std::filesystem::path(nameInDataFolder).stem(), std::move(*bytes));
}

AudioClip AudioClip::FromBytes(std::string name, std::string bytes) {
  return AudioClip(OpenSound(std::move(name), std::move(bytes)));
}

}  // namespace tavik
