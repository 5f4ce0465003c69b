#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "decor/dialog/dialogue.h"

namespace tavik {

class AssetBundle;

/// The home's story, as the room table and the room bundles write it.
class StoryLines {
 public:
  struct RoomLines {
    std::vector<Dialogue> start;
    std::vector<Dialogue> complete;
  };

  /// Read from the room table once.
  static StoryLines& Instance();
  static StoryLines FromJson(const nlohmann::json& roomTable);

  const std::vector<Dialogue>& StartDialogs(int roomId) const;
  const std::vector<Dialogue>& CompleteDialogs(int roomId) const;
  const DialogueData& RandomUnlockDialogs() const { return random_; }

  /// The lines of one item of a room's bundle; none when it has none.
  static std::vector<Dialogue> ItemDialogs(const AssetBundle& bundle, const std::string& itemId);

 private:
  std::map<int, RoomLines> rooms_;
  DialogueData random_;
};

}  // namespace tavik
