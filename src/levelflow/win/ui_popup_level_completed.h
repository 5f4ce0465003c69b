#pragma once

#include <array>
#include <memory>

#include "core/popups/popup_animation.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/win/win_reward.h"

namespace tavik {

class VideoRequest;

/// The win popup. It records the win as it first shows, pays one flower and the coins of the stars (more
/// for a video), and leads on to the next level's pre-level popup, or home.
class UIPopupLevelCompleted : public AnimatedPopup {
 public:
  Ref<Node> lotusTargetTransform, lotusControlTransform, lotusTransform;
  Ref<Node> coinTransform, coinControlTransform, coinTargetTransform;
  Ref<Node> effectTransform;
  Ref<Text> flowerCoinText;
  Ref<Text> starText;
  Ref<Text> coinText;
  Ref<Text> coinBonusText;
  Ref<Text> flowerBonusText;
  int coinBonusVal = 0;
  Curve curve = Curve::Identity();
  Ref<Node> CoinB, FlowerB;
  Ref<Node> tapToContinue;
  Ref<Node> bonusBtn;
  Ref<Node> starChestObj;
  Ref<Text> numText;
  Ref<Image> fillImage;
  std::array<int, 4> unlockThemeProcess = kThemeGoals;
  bool initialized = false;
  Ref<Text> themeprogressText;
  Ref<Image> themeprogressFill;
  float multiBonus = 1;
  Ref<Text> multiBonusText;
  bool watchadsSuccess = false;
  bool continueClick = false;
  Ref<VideoRequest> video;
  Easing eases = Ease::InOutQuad;

  /// The stars and the score of the level, for the eye.
  std::array<Ref<Node>, 3> starIcons;
  Ref<Text> scoreText;

  /// Wins closed in this run while the remote switch sends every fifth one home.
  static inline int showCount = 0;

  void Show() override;
  void Close(bool forceDestroying) override;
  void Start() override { UpdateStarChest(); }

  /// A reward that its flights have not paid yet is paid when the app stops or the popup goes.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override { PayWhatIsOwed(); }

  void Open();
  void UpdateStarChest();
  float GetMultiBonus(float probality);
  int GetCurrentThemeProcess() const;
  void SetUpTheme();
  void ShowPlayPopup();

  /// The theme bar's button: the collection, over this popup.
  void ShowThemePopup();

  /// The star-chest bar's button: with enough banked stars, takes the current step's stars off and grants the
  /// step in the reward popup, over this one.
  void StarChestClaim();

  /// Not called by the game: plays the next level at once.
  void PlayNextLevel();

  // The buttons.
  void BonusClick();
  void ContinueClick();

 protected:
  /// Only Continue closes it.
  void OnShown() override {}

 private:
  int StarsWon() const;
  void RecordWin();
  void CountCoinsUp(int from, int to, float duration, float delay);
  Routine AnimationTheme(float endValue);
  Routine Flights(float delaytime);
  Routine FlyFlower();
  Routine FlyCoins();
  Routine Fly(Ref<Node> item, Ref<Node> control, Ref<Node> target);
  Routine Leave();
  void PayFlower();
  void PayCoins();
  void PayWhatIsOwed();
  /// Pays what of `total` coins `paid` lacks, and counts it paid.
  static void PayUpTo(int& paid, int total);
  void ShowChestCount();

  bool flowerPaid_ = false;
  /// Shared with a video under way, which may end after this popup has gone.
  std::shared_ptr<int> coinsPaid_ = std::make_shared<int>(0);
  int shownCoinBonus_ = 0;
};

}  // namespace tavik
