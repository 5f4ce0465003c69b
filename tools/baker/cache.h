#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "baker/files.h"

namespace baker {

// The SHA-256 of the content and of the baker's version, in hexadecimal.
std::string Fingerprint(std::string_view content);

// Results of earlier bakes, a file each. Several bakes may share the folder. Without a folder, or with one
// that cannot be written, everything is simply made anew.
class Cache {
 public:
  explicit Cache(fs::path folder = {}) : folder_(std::move(folder)) {}

  // tavik-solitaire/bake in the user's cache folder.
  static fs::path DefaultFolder();

  // What was kept for `recipe`, which must hold all that the result depends on; or else what `make` returns.
  std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

 private:
  fs::path folder_;
};

}  // namespace baker
