#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// Animals over capacity, as "3/5".
class Capacity : public Component {
 public:
  Ref<Text> capacityText;

  void OnCreate() override;
  void Start() override { ShowCapacity(); }
  void ShowCapacity();

  /// Its plus button.
  void Add();
};

/// The silver, and where collected silver flies to.
class Sliver : public Component {
 public:
  static inline Ref<Sliver> instance;
  Ref<Text> sliverText;

  void OnCreate() override;
  void Start() override { ShowSliver(); }
  void ShowSliver();

  /// Its plus button.
  void ButtonAdd();
};

/// The coins, which buy animals and room.
class FarmCoins : public Component {
 public:
  Ref<Text> coinText;

  void OnCreate() override;
  void Start() override { ShowCoins(0); }
  void ShowCoins(int);
};

/// The farm's way back to the level map.
class BackLevel : public Component {
 public:
  void BackToLevelScene();
};

/// The farm button of the level map, there once level 8 is open. Until then its face and its button are
/// off, and the map's side icons move up into its place. After a box gave an animal, a tip pulses over it
/// until the player goes in.
class FeedIcon : public Component {
 public:
  static constexpr int kFarmLevel = 8;

  Ref<Image> image;
  Ref<Button> button;
  Ref<Node> face;   ///< The barn and its caption, shown exactly with the image.
  Ref<Node> icons;  ///< The side icons below the farm button, which close up when it is not there.
  Ref<Node> icon;   ///< The tip that pulses.
  Ref<Node> mask;   ///< The light laid over the button while the tip pulses.

  void OnEnable() override;

  /// Whether the map has a farm button now.
  static bool FarmOpen();

  void EnterFeedScene();
  void ShowAni();
  void HideAni();
};

}  // namespace tavik
