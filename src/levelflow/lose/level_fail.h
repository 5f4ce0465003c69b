#pragma once

#include <string>

#include "core/popups/popup_animation.h"
#include "engine/ui/text.h"

namespace tavik {

class VideoRequest;

/// The out-of-moves popup: seven more hand cards for a video or for coins, a stored extra-cards tool to
/// use, or quit. Only its own buttons close it.
class LevelFail : public AnimatedPopup {
 public:
  /// What the seven cards cost without a video.
  static constexpr int kExtraCardsPrice = 1000;
  static constexpr int kExtraCards = 7;

  Ref<Node> useToolBtn;
  Ref<Node> buyToolBtn;
  Ref<Text> toolCountTxt;
  Ref<Text> buytoolDes;
  Ref<Text> usetoolDes;
  std::string nameforTracking = "LevelFail";
  Ref<VideoRequest> video;

  /// Runs again when the coin store that it opened closes.
  void Show() override;
  void OnOpen();

  // The buttons.
  void Buy();
  void BuyWithCoin();
  void Use();
  void Quit();

  /// These run on the card game, so they outlive the popup.
  static Routine BuyTool(int cardcount);
  static Routine UseTool();

 private:
  void GiveCards();
  static void GiveCardsToTheLevel();
};

}  // namespace tavik
