/*
 * Turns a level number into its target score: the number gives a resource name, the text is
 * deciphered with a key from the settings, and the figure under LevelData/targetScore is parsed.
 * Each failing step logs and returns nothing.
 */
#include "levelflow/prelevel/level_target.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <pugixml.hpp>

#include "engine/assets/resources.h"
#include "engine/assets/settings.h"
#include "play/level/encrypt_data.h"

namespace tavik {

std::string LevelFileName(int level) {
  return fmt::format("map/Level{:03}", level);
}

std::optional<int> ReadTargetScore(int level) {
  const std::optional<std::string> ciphered = Resources::TryLoadText(LevelFileName(level));
  if (!ciphered) {
    spdlog::error("Level {} has no level file", level);
    return std::nullopt;
  }
  const std::optional<std::string> xml = EncryptData::DecryptString(*ciphered, Settings::Text("levelKey"));
  pugi::xml_document document;
  if (!xml || !document.load_string(xml->c_str())) {
    spdlog::error("The file of level {} cannot be read", level);
    return std::nullopt;
  }

  // An absent element gives an empty string in pugixml, which the check below turns down.
  const std::string text = document.child("LevelData").child("targetScore").text().as_string();
  int score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  // The whole text must be the number: "1200" passes, while "1200a" and " 1200" do not.
  if (error != std::errc() || end != text.data() + text.size()) {
    spdlog::error("Level {} has no whole target score: \"{}\"", level, text);
    return std::nullopt;
  }
  return score;
}

}  // namespace tavik
