#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sound_device.h"

namespace tavik {

/// A sound or a piece of music: a cheap value that may be empty. An empty clip plays nothing.
class AudioClip {
 public:
  AudioClip() = default;

  /// From the resources; throws `AssetError`. Loading a path that is still in use gives an equal clip.
  static AudioClip Load(std::string_view path);
  /// These give an empty clip when there is no such sound.
  static AudioClip TryLoad(std::string_view path);
  static AudioClip FromFile(std::string_view nameInDataFolder);
  static AudioClip FromBytes(std::string name, std::string bytes);

  /// Keeps the sounds loaded from the resources that are still in use until `ReleaseHeld`. Held over a scene
  /// load, what the old scene played and the new one plays too, such as a level's music on a replay, is not
  /// read and opened again.
  static void HoldLoaded();
  static void ReleaseHeld();

  std::string Name() const { return sound_ ? sound_->name : ""; }
  float Length() const { return sound_ ? sound_->seconds : 0; }  // Seconds.

  explicit operator bool() const { return sound_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSource;

  explicit AudioClip(std::shared_ptr<const Sound> sound) : sound_(std::move(sound)) {}

  std::shared_ptr<const Sound> sound_;
};

}  // namespace tavik
