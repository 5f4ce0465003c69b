/*
 * Keeps the game's files in a data folder that one running copy holds by a lock, and finds the
 * assets near the program. `Write` and `Append` share `Put`, which first makes missing folders.
 * `Write` goes through a temporary file and `Rename`, so the old contents stay in place until the
 * new ones are complete. File changes report failure by error code, while the constructor and the
 * default folders throw.
 */
#include "platform/desktop/desktop_file_system.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace tavik {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr const char* kFolderName = "tavik-solitaire";

// No program that the game starts inherits the file.
File Open(const fs::path& path, const std::string& mode) {
  return {std::fopen(path.c_str(), (mode + "e").c_str()), std::fclose};
}

// Call it straight after the failure, before another call can change errno. In `Put` the code is
// copied into the result before the file closes.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

enum class Sync { No, Yes };

std::error_code Put(const fs::path& path, const char* mode, std::string_view bytes, Sync sync) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  const File file = Open(path, mode);
  if (!file) return LastError();
  // Empty input skips `fwrite`, which returns 0 for it and would look like a failure. The flush is
  // explicit because the result of the closing `fclose` is dropped.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return LastError();
  if (std::fflush(file.get()) != 0) return LastError();
  if (sync == Sync::Yes && fsync(fileno(file.get())) != 0) return LastError();
  return {};
}

}  // namespace

DesktopFileSystem::DesktopFileSystem(const Path& assets, const Path& data)
    : assetFolder_(fs::absolute(assets)), dataFolder_(fs::absolute(data)), lock_(nullptr, std::fclose) {
  std::error_code error;
  fs::create_directories(dataFolder_, error);
  if (!error) {
    lock_ = Open(dataFolder_ / "lock", "a");
    if (!lock_) error = LastError();
  }
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}", dataFolder_.string(), error.message()));
  }
  // The lock lasts while `lock_` is open and goes with the process, even after a crash, so a
  // leftover file blocks nobody. Failures other than a lock held elsewhere do not stop the game.
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("the game is already running with the data folder " + dataFolder_.string());
  }
}

fs::path DesktopFileSystem::DefaultAssetFolder() {
  // Drops the program's name and its folder: /opt/game/bin/play gives /opt/game/assets.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

fs::path DesktopFileSystem::DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over, as it would depend on the folder the game was started
  // from.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / kFolderName;
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share" / kFolderName;
  throw std::runtime_error("there is no home folder to save in; name a folder with --data");
}

bool DesktopFileSystem::Exists(const Path& file) const {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::optional<std::string> DesktopFileSystem::Read(const Path& path) const {
  const File file = Open(path, "rb");
  if (!file) return std::nullopt;

  // Read in one go at the size that the file has now, then on in blocks should it have grown meanwhile: a
  // sound or a picture is a megabyte or more, which growing a string block by block copies many times.
  std::error_code unknown;
  const std::uintmax_t size = fs::file_size(path, unknown);
  std::string bytes(unknown ? 0 : static_cast<std::size_t>(size), '\0');
  // Cuts the string to what was really read, in case the file has shrunk since it was measured.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

std::vector<fs::path> DesktopFileSystem::List(const Path& folder) const {
  std::vector<Path> files;
  std::error_code ignored;
  const auto options = fs::directory_options::skip_permission_denied;
  for (const auto& entry : fs::recursive_directory_iterator(folder, options, ignored)) {
    if (entry.is_regular_file(ignored)) files.push_back(entry.path().lexically_relative(folder));
  }
  // The system lists folders in no fixed order; sorting gives the same list each time.
  std::ranges::sort(files);
  return files;
}

// The temporary file lies beside the target because a rename cannot cross file systems. It is
// synced before the rename; otherwise a power cut could leave the final name on incomplete
// contents.
std::error_code DesktopFileSystem::Write(const Path& file, std::string_view bytes) {
  const Path temporary = file.string() + ".tmp";
  std::error_code error = Put(temporary, "wb", bytes, Sync::Yes);
  if (!error) error = Rename(temporary, file);
  if (error) unlink(temporary.c_str());
  return error;
}

// Handed to the system but not forced to the disk, so a power cut can lose the latest additions.
std::error_code DesktopFileSystem::Append(const Path& file, std::string_view bytes) {
  return Put(file, "ab", bytes, Sync::No);
}

std::error_code DesktopFileSystem::Rename(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) return error;

  // The new name is on the disk only once its folder is.
  if (const File folder = Open(to.parent_path(), "r")) fsync(fileno(folder.get()));
  return {};
}

// Removing a file that does not exist is no error.
std::error_code DesktopFileSystem::Remove(const Path& file) {
  std::error_code error;
  fs::remove(file, error);
  return error;
}

}  // namespace tavik
