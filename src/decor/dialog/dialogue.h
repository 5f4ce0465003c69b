#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tavik {

enum class DialogueSide { Left = 0, Right = 1 };

/// One line of the story: a key of the string table and the side its speaker stands on.
struct Dialogue {
  std::string content;
  DialogueSide size = DialogueSide::Left;
  /// The speaker's picture for this line, a sprite name; the side's own picture when empty.
  std::string speakerSprite;

  /// The line in the current language, empty when the table lacks it.
  std::string GetContent() const;

  /// Reads a line as the room table writes it; a line without a key is left out.
  static std::vector<Dialogue> ListFromJson(const nlohmann::json& lines);
};

/// The pool of lines told now and then after an unlock.
struct DialogueData {
  std::vector<Dialogue> data;

  /// One line at a uniformly random place; none when the pool is empty.
  const Dialogue* GetRandom() const;
};

}  // namespace tavik
