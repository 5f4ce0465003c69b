#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/desktop/desktop_file_system.h"
#include "platform/simulated/simulated_clock.h"

namespace tavik {

/// The files and the clock that a reader stands on: the shipped assets of the sources, and a data folder
/// of its own that lasts for the run.
struct FuzzFiles {
  FuzzFiles();
  ~FuzzFiles();

  /// Writes one input where the reader looks for it.
  void Put(std::string_view name, std::string_view bytes);

  SimulatedClock clock;
  DesktopFileSystem files;
};

/// Made on the first call, for the whole run.
FuzzFiles& TheFuzzFiles();

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tavik
