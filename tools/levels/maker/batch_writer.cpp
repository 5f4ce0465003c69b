/*
 * Reads the key once, then goes through the level numbers in order, checking, enciphering and
 * writing each. An exception ends the run and leaves the files written before it in place.
 */
#include "levels/maker/batch_writer.h"

#include <nlohmann/json.hpp>

#include "levels/model/level_file.h"
#include "levels/model/text.h"
#include "play/level/encrypt_data.h"

namespace tavik::levels {

void EncipherLevels(const std::filesystem::path& sources, const std::filesystem::path& target,
                    const std::filesystem::path& settings) {
  const std::string key = nlohmann::json::parse(ReadFile(settings)).at("levelKey");
  for (int number = 1; number <= kLevelCount; ++number) {
    // A number without a source is skipped, so a partial set of levels can be enciphered.
    if (!std::filesystem::exists(sources / (LevelName(number) + ".xml"))) continue;
    LoadLevel(sources, number);  // A broken level stops the build, not the player.
    const auto cipher = EncryptData::EncryptString(ReadFile(sources / (LevelName(number) + ".xml")), key);
    if (!cipher) throw std::runtime_error("the levelKey of " + settings.string() + " cannot be used");
    WriteFile(target / (LevelName(number) + ".txt"), *cipher);
  }
}

}  // namespace tavik::levels
