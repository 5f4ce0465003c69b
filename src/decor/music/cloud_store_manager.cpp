#include "decor/music/cloud_store_manager.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/utility/service_utility.h"
#include "engine/assets/files.h"
#include "engine/assets/http.h"
#include "engine/assets/resources.h"
#include "engine/assets/settings.h"

namespace tavik {
namespace {

constexpr const char* kSongTable = "data/songs.json";
constexpr const char* kPartSuffix = ".part";
constexpr float kDownloadTimeout = 60;
constexpr int kFirstServerError = 500;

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
  Download(
      localPath, localPath, [this, localPath, index] { LoadMp3(localPath, index); },
      &CloudStoreManager::DisplayStorageException);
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

void CloudStoreManager::DisplayStorageException(const std::exception& failure) {
  if (const auto* storage = dynamic_cast<const StorageException*>(&failure)) {
    spdlog::error("Error Code: {}", storage->ErrorCode);
    spdlog::error("HTTP Result Code: {}", storage->HttpResultCode);
    spdlog::error("Recoverable: {}", storage->IsRecoverableException ? "True" : "False");
  }
  spdlog::error("{}", failure.what());
}

void CloudStoreManager::DownloadTextFile(const std::string& path) {
  // A path that would leave the data folder names no file of the storage.
  const std::optional<std::filesystem::path> localPath = path.empty() ? std::nullopt : Files::Locate(path);
  if (!localPath) {
    spdlog::error("null");
    return;
  }
  if (Files::Exists(path)) spdlog::error("Text Exist");  // and it is fetched again all the same
  spdlog::error("{}", localPath->string());
  Download(
      path, path,
      [path] {
        const std::optional<std::string> text = Files::Read(path);
        spdlog::info("wait{}", text.value_or(""));
      },
      nullptr);
}

void CloudStoreManager::Download(std::string path, std::string localPath, Action done, Failed failed) {
  // A manager made in this frame runs no routine yet: the downloads start in its first update.
  pending_.push_back([this, path = std::move(path), localPath = std::move(localPath), done = std::move(done),
                      failed = std::move(failed)] { return Fetch(path, localPath, done, failed); });
}

void CloudStoreManager::Update() {
  std::vector<std::function<Routine()>> starting = std::move(pending_);
  pending_.clear();
  for (const auto& start : starting) StartRoutine(start());
}

Routine CloudStoreManager::Fetch(std::string path, std::string localPath, Action done, Failed failed) {
  // The shipped storage is a folder of files in place of a server. Without a network it is as far out of
  // reach as a server would be, and the request fails as any other does.
  const std::string address = ServiceUtility::InternetAvailable()
                                  ? Settings::Address("cloud.address") + "/" + Http::EscapePath(path)
                                  : "";
  const HttpRequest request = Http::Get(address, {.timeout = kDownloadTimeout});
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Ok()) {
    const bool recoverable = request.Status() == 0 || request.Status() >= kFirstServerError;
    if (failed) {
      failed(StorageException(request.Error(), request.Status(), recoverable,
                              fmt::format("Downloading {} failed: {}", path, request.Error())));
    }
    co_return;
  }

  // Only a whole file takes its name: a download cut short leaves nothing that looks finished.
  const std::string partPath = localPath + kPartSuffix;
  if (!Files::Write(partPath, request.Body()) || !Files::Rename(partPath, localPath)) {
    Files::Delete(partPath);
    if (failed) failed(std::runtime_error(fmt::format("{} could not be written", localPath)));
    co_return;
  }
  if (done) done();
}

}  // namespace tavik
