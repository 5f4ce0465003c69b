#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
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

/// A download that the cloud storage could not give.
class StorageException : public std::runtime_error {
 public:
  StorageException(std::string errorCode, int httpResultCode, bool recoverable, const std::string& what)
      : std::runtime_error(what),
        ErrorCode(std::move(errorCode)),
        HttpResultCode(httpResultCode),
        IsRecoverableException(recoverable) {}

  std::string ErrorCode;
  int HttpResultCode = 0;  // 0 when no server answered
  bool IsRecoverableException = false;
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
  /// Logs a failed download: a storage failure with its codes, any other with its text. Nothing is retried.
  static void DisplayStorageException(const std::exception& failure);
  /// Fetches a text file of the storage into the data folder, under the same path, and logs what it says.
  void DownloadTextFile(const std::string& path);

 private:
  using Failed = std::function<void(const std::exception&)>;

  /// Fetches the storage's file at `path` into the data folder's `localPath`, and then runs `done`, or
  /// `failed` when no whole file came.
  void Download(std::string path, std::string localPath, Action done, Failed failed);
  Routine Fetch(std::string path, std::string localPath, Action done, Failed failed);

  std::vector<std::function<Routine()>> pending_;
  bool initialized_ = false;
};

}  // namespace tavik
