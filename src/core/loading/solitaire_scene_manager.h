#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tavik {

/// The screen groups of the card scene: main screen, level map, play screen and farm.
enum class SceneType { Main, Level, Play, Feed };

/// Switches between the screen groups without a scene load.
class SolitaireSceneManager : public Component {
 public:
  using Group = std::vector<Ref<Node>>;

  static inline Ref<SolitaireSceneManager> instance;

  /// The first node of each group carries its canvas.
  Group mainGo;
  Group levelGo;
  Group playGo;
  Group feedGo;

  /// Changes as soon as a switch is asked for.
  SceneType nowScene = SceneType::Main;

  void OnCreate() override { instance = this; }
  void LoadScene(SceneType fromScene, SceneType toScene);

  /// Takes `nowScene` from the groups that are active.
  void SetSecneType();

 private:
  Routine Switch(SceneType fromScene, SceneType toScene);
  const Group& GroupOf(SceneType type) const;
};

}  // namespace tavik
