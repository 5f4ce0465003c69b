#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "core/panels/panel_type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// The older pause and options panel: sound and music, help, language, and the ways out that suit the
/// screen group it was opened on.
class PanelPause : public PanelBase {
 public:
  std::vector<Vec3> originalPos;
  Vec3 panelOriginalPos{0};
  Ref<Node> moreGameGo;
  Ref<Text> moreGameText;
  static inline int moreGameCount = 0;

  std::string urlString = "left_ad/left_ad.php?id=1&lang=en";
  Ref<Image> adImage;
  bool isLoaded = false;  ///< Nothing fetches house ads, so their slot stays hidden.
  std::vector<const Sprite*> ADSprite;
  std::vector<std::string> ADText;
  int showIndex = 0;
  Ref<Node> AdGo;
  int linkIndex = 0;

  Ref<Node> buttonMainMenu;
  Ref<Node> buttonQiutLevel;
  Ref<Node> buttonQiutGame;
  Ref<Node> buttonResume;
  Ref<Node> buttonMoreGame;
  Ref<Node> backToMap;
  Ref<Node> backToGame;
  Ref<Node> backToMain;
  Ref<Image> languageImag;
  std::array<const Sprite*, 12> languageSprite{};
  Ref<Node> musicOn;
  Ref<Node> musicOff;
  Ref<Node> soundOn;
  Ref<Node> soundOff;

  void GetData() override;
  void OnEnter() override;
  void OnExit() override;

  void Resume();
  void Exit() { Resume(); }
  void HelpHints();
  void Language();
  void MainMenu();
  void QiutLevel();
  void QiutGame();
  void MoreGame();
  void ChangeSoundVolume(bool on);
  void ChangeMusicVolume(bool on);
  void OpenAD();

  void ShowButton();
  void ShowSwitch();
  void ShowLanguage();
  void ShowMoreGame();
  void ShowAD();

 private:
  void ChangeIndex();
  void OpenOnTop(PanelType type);
};

}  // namespace tavik
