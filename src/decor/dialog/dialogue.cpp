/*
 * Reads dialogue records from JSON and turns their keys into text only on request, so a stored
 * list is not tied to the language in use when it was read.
 */
#include "decor/dialog/dialogue.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/localization/custom_localization.h"
#include "engine/base/random.h"

namespace tavik {

std::string Dialogue::GetContent() const {
  spdlog::debug("Dialogue line {}", content);
  return CustomLocalization::Get(content).value_or("");
}

std::vector<Dialogue> Dialogue::ListFromJson(const nlohmann::json& lines) {
  std::vector<Dialogue> list;
  if (!lines.is_array()) return list;
  for (const nlohmann::json& line : lines) {
    if (!line.is_object() || !line.contains("content")) continue;
    Dialogue dialogue;
    dialogue.content = line.value("content", "");
    // Only the exact text "Right" selects the right side; a missing or different text falls to the
    // left.
    dialogue.size = line.value("size", "Left") == "Right" ? DialogueSide::Right : DialogueSide::Left;
    dialogue.speakerSprite = line.value("speakerSprite", "");
    list.push_back(std::move(dialogue));
  }
  return list;
}

const Dialogue* DialogueData::GetRandom() const {
  if (data.empty()) return nullptr;
  // The pointer leads into the pool itself, so it holds only while data is not changed.
  return &data[Random::Range(0, static_cast<int>(data.size()))];
}

}  // namespace tavik
