#include "engine/audio/audio_clip.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/assets/resources.h"

namespace tavik {

AudioClip AudioClip::Load(std::string_view path) {
  static std::map<std::filesystem::path, std::weak_ptr<const Sound>> loaded;

  const std::filesystem::path file = Resources::Locate(path);
  std::shared_ptr<const Sound> sound = loaded[file].lock();
  if (!sound) sound = OpenSound(file.stem(), Resources::LoadText(path));
  if (!sound) throw AssetError(fmt::format("the asset \"{}\" is not a sound", path));
  loaded[file] = sound;
  return AudioClip(std::move(sound));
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
