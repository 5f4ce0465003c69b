#pragma once

#include <string>
#include <vector>

namespace tavik {

struct Sprite;

enum class CollectionUnlockType { none = 0, level = 1, coin = 2, ads = 3 };

struct CollectionUnlockConditionConfig {
  CollectionUnlockType unlockType = CollectionUnlockType::none;
  int targetCondition = 0;
};

/// One theme: its background for the screens, its picture in the collection and how it is unlocked. A theme
/// without a background is still to come.
struct ThemeDataConfig {
  int themeId = 0;
  const Sprite* themeBg = nullptr;
  const Sprite* themeDemo = nullptr;
  std::string description;
  CollectionUnlockConditionConfig unlockCondition;
};

/// The themes in the order of their index, from "data/themes.json".
struct CollectionConfig {
  std::vector<ThemeDataConfig> themeConfig;

  static const CollectionConfig& Instance();
};

}  // namespace tavik
