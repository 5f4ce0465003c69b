// The deciphered text of a level file, and the deals that it fixes.

#include "play/level/level_file.h"
#include "fuzz_files.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LevelReading reading = ParseLevel(TextOf(data, size));
  if (reading.level.has_value() == !reading.error.empty()) std::abort();
  if (!reading.level) return 0;
  for (int entry = 1; entry <= 4; ++entry) ChooseFixedDeal(*reading.level, entry);
  return 0;
}
