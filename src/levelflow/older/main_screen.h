#pragma once

// The card scene's title screen and the small pieces that its screens share: the theme background, the
// coin counter and the two offer icons.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// Presses the title's Play by itself half a second after it starts. The first press of an install starts
/// the level at once; later ones open the older pre-level panel for the next level to win.
class UI_MainSceneAni : public Component {
 public:
  Ref<Node> playButton;
  bool autoPress = true;  ///< Off, the title waits for the player's press.

  void Start() override;
  /// Each time the title is shown, its Play button pops in and then squashes now and again.
  void OnEnable() override { Ani(); }
  void PlayButton();
  void EnterLevel(int index);
  void Ani();

 private:
  Routine Ani(Ref<Node> go, float time, bool isAni);
  Routine ButtonAni(Ref<Node> go);
};

/// The scene's background follows the theme chosen in the collection.
class BgSwap : public Component {
 public:
  std::vector<const Sprite*> themeTable;  ///< One background a theme.
  Ref<Image> img;

  void Start() override;
  void SetImage();

 private:
  const Sprite* Chosen() const;
};

/// The older coin counter; its plus opens the older coin shop.
class Gold : public Component {
 public:
  Ref<Text> goldText;

  void OnCreate() override;
  void Start() override { ShowGold(); }
  void ShowGold();
  void ButtonAdd();
};

/// The joker-pack offer's icon, with the time that the offer has left.
class JokerGiftIcon : public Component {
 public:
  Ref<Node> slot;
  Ref<Text> timeText;
  Ref<Node> otherIcon;

  void Start() override;
  void ShowIcon();
  void Enter();
};

class BallCatGiftIcon : public Component {
 public:
  void Enter();
};

}  // namespace tavik
