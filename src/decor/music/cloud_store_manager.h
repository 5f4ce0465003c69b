#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/utility/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace tavik {

/// One song of the music tab. Its clip is empty until the song is loaded.
struct SoundDataConfig {
  int soundId = 0;
  std::string name;
  AudioClip soundClip;
  const Sprite* DemoSprite = nullptr;
};

/// Fetches the songs once from the cloud storage into the data folder's "Music", and loads them from there.
/// It outlives the home scene, so that the collection opened in a level still finds the songs.
class CloudStoreManager : public PersistentSingleton<CloudStoreManager> {
 public:
  static constexpr std::array<const char*, 6> configSongName = {"TavikMusic1.mp3", "TavikMusic3.mp3",
                                                                "TavikMusic4.mp3", "TavikMusic5.mp3",
                                                                "TavikMusic6.mp3", "TavikMusic7.mp3"};
  static constexpr const char* kFolder = "Music";

  std::vector<std::shared_ptr<SoundDataConfig>> soundLists;

  void OnCreate() override;
  void Update() override;

  /// Starts loading every song: from the data folder when it is there, else from the storage first.
  void Initialize();
  /// Whether the first two songs have their clips.
  bool IsHasSongData() const;

  void DownloadMp3File(const std::string& filename, int index);
  void LoadMp3(const std::string& localPath, int index);

 private:
  Routine Download(std::string address, std::string localPath, int index);
  struct Pending {
    std::string address;
    std::string localPath;
    int index = 0;
  };
  std::vector<Pending> pending_;
  bool initialized_ = false;
};

}  // namespace tavik
