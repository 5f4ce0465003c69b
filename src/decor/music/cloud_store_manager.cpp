#include "decor/music/cloud_store_manager.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/assets/http.h"
#include "engine/assets/resources.h"
#include "engine/assets/settings.h"

namespace tavik {
namespace {

constexpr const char* kSongTable = "data/songs.json";
constexpr const char* kPartSuffix = ".part";
constexpr float kDownloadTimeout = 60;

}  // namespace

void CloudStoreManager::OnCreate() {
  PersistentSingleton::OnCreate();
  if (IsDuplicate() || !soundLists.empty()) return;
  try {
    for (const nlohmann::json& row : Resources::LoadJson(kSongTable)) {
      auto song = std::make_shared<SoundDataConfig>();
      song->soundId = row.value("id", 0);
      song->name = row.value("title", "");
      song->DemoSprite = Sprites::Find("home/song_" + std::to_string(song->soundId));
      soundLists.push_back(std::move(song));
    }
  } catch (const std::exception& error) {
    spdlog::error("The music tab has no songs: {}", error.what());
  }
}

void CloudStoreManager::Initialize() {
  if (initialized_) return;  // the songs stay loaded for the rest of the run
  initialized_ = true;
  for (int i = 0; i < std::ssize(configSongName) && i < std::ssize(soundLists); ++i)
    DownloadMp3File(configSongName[i], i);
}

bool CloudStoreManager::IsHasSongData() const {
  return soundLists.size() >= 2 && soundLists[0]->soundClip && soundLists[1]->soundClip;
}

void CloudStoreManager::DownloadMp3File(const std::string& filename, int index) {
  const std::string localPath = std::string(kFolder) + "/" + filename;
  if (Files::Exists(localPath)) {
    LoadMp3(localPath, index);
    return;
  }
  const std::string address =
      Settings::Address("cloud.address") + "/" + kFolder + "/" + Http::EscapePath(filename);
  pending_.push_back({address, localPath, index});
}

void CloudStoreManager::Update() {
  // A manager made in this frame runs no routine yet: the downloads start in its first update.
  for (Pending& download : pending_)
    StartRoutine(Download(download.address, download.localPath, download.index));
  pending_.clear();
}

Routine CloudStoreManager::Download(std::string address, std::string localPath, int index) {
  const HttpRequest request = Http::Get(address, {.timeout = kDownloadTimeout});
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Ok()) {
    spdlog::error("Error Code: {}", request.Error());
    spdlog::error("HTTP Result Code: {}", request.Status());
    spdlog::error("Recoverable: {}", request.Status() == 0 || request.Status() >= 500 ? "True" : "False");
    spdlog::error("Downloading {} failed", address);
    co_return;
  }
  // Only a whole song takes the song's name: a download cut short leaves no file that looks finished.
  const std::string partPath = localPath + kPartSuffix;
  if (!Files::Write(partPath, request.Body()) || !Files::Rename(partPath, localPath)) {
    Files::Delete(partPath);
    co_return;
  }
  LoadMp3(localPath, index);
}

void CloudStoreManager::LoadMp3(const std::string& localPath, int index) {
  std::optional<std::string> bytes = Files::Read(localPath);
  AudioClip clip = bytes ? AudioClip::FromBytes(soundLists[index]->name, std::move(*bytes)) : AudioClip();
  if (!clip) {
    spdlog::error("error{}", "DecodeError");
    return;
  }
  soundLists[index]->soundClip = std::move(clip);
}

}  // namespace tavik
