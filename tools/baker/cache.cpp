/*
 * Hashing turns a recipe into a file name, and that file keeps the result, so the same recipe
 * finds it again. Since the baker's version is hashed first, a raised version misses every older
 * file without deleting it.
 */
#include "baker/cache.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace baker {
namespace {

// Raise it whenever the same sources are to give other results.
constexpr std::uint8_t kVersion = 1;

}  // namespace

std::string Fingerprint(std::string_view content) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, sizeof kVersion, &kVersion);
  sha256_update(&context, content.size(), reinterpret_cast<const std::uint8_t*>(content.data()));
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
  sha256_digest(&context, digest.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

fs::path Cache::DefaultFolder() {
  const fs::path own = "tavik-solitaire/bake";
  // An empty variable counts as unset. With neither variable the path is empty, and Get then calls
  // `make` each time.
  if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) return caches / own;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / own;
  return {};
}

std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
  if (folder_.empty()) return make();

  const fs::path file = folder_ / Fingerprint(recipe);
  std::error_code absent;
  // A missing file gives an error and a huge size, so both tests are needed. An empty file counts
  // as missing.
  if (fs::file_size(file, absent) > 0 && !absent) return ReadFile(file);

  std::string result = make();
  try {
    WriteFile(file, result);
  } catch (const std::runtime_error&) {
    // The next bake will be slower, and no more.
  }
  return result;
}

}  // namespace baker
