#pragma once

#include <filesystem>

namespace tavik::levels {

// Enciphers every LevelNNN.xml of `sources` to LevelNNN.txt in `target`, with the "levelKey" of the
// settings file. Throws when a level breaks the format or a file cannot be read or written.
void EncipherLevels(const std::filesystem::path& sources, const std::filesystem::path& target,
                    const std::filesystem::path& settings);

}  // namespace tavik::levels
