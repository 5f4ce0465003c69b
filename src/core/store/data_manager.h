#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace tavik {

/// The card game's store over the preferences, and its tables. Everything is static but the component,
/// which writes the first-run values, fetches the ad configuration and counts seconds for the wheel.
class DataManager : public Component {
 public:
  static constexpr int kToolCount = 6;
  static constexpr int kUndoIndex = -1;  // stands for the undo where a tool's index is expected
  static constexpr int kAnimalKindCount = 8;

  static inline bool isTest = false;     // the developers' test mode
  static inline bool isEndGame = false;  // the current level's end has been reported

  // Levels.
  static inline int stage = 1;  // the level to play, or being played
  static inline std::vector<int> stageTarget;
  static constexpr int itemRange = 5;
  static constexpr float cardHigh = 0.05f;  // the step in depth between stacked cards
  static constexpr std::array fixedAllTimeStage = {1, 2, 3, 4, 5, 17};  // always dealt the same way
  static const std::array<int, 88> hardLevel;
  static const std::map<int, std::string> hardLevelDict;

  static bool isHardLevel(int level) { return hardLevelDict.contains(level); }
  static void SetStageStatus(int stage, bool isLock);
  static bool GetStageStatus(int stage);                // true while locked
  static void SetStageStars(int stage, int starCount);  // keeps the best
  static int GetStageStars(int stage);
  static void SetStageScore(int stage, int scoreCount);  // keeps the latest
  static int GetStageScore(int stage);

  // Tools and undo. `pos` tells analytics where the change was made.
  static constexpr int toolMax = 99;
  static constexpr std::array toolUnlockLevel = {6, 12, 14, 19, 28, 47};
  static constexpr int unDoPrice = 200;

  static void ChangeToolCount(int toolIndex, int toolChangeCount, const std::string& pos);
  static int GetToolCount(int toolIndex);
  static void SetToolStatus(int toolIndex, bool isLock);
  static bool GetToolStatus(int toolIndex);  // true while locked
  static void ChangeUnDoCount(int value, const std::string& pos);
  static int GetUnDoCount();

  // Coins, which live in the player file, and silver.
  static constexpr std::array goldShopPrice = {49.99f, 19.99f, 9.99f, 4.99f, 1.99f, 3.99f, 1.99f};
  static constexpr std::array goldShopValue = {65000, 25000, 12000, 5500, 2000, 12000, 2000, 5500};
  static constexpr std::array giftPrice = {1.99f, 5.99f, 15.99f, 32.99f, 59.99f};
  static constexpr std::array giftGoldValue = {2000, 5500, 12000, 25000, 65000};
  static constexpr std::array giftToolValue = {1, 1, 3, 5, 8};
  static constexpr int videoBonusGoldValue = 1;
  static constexpr int spinPrice = 8;
  static inline Signal<> OnGoldChange;
  static inline Signal<> OnSliverChange;

  /// `PlayerData::AddCoin`, then `CoinChange` on the global bus.
  static void ChangeGoldCount(int goldChangeCount, const std::string& name, const std::string& booster,
                              bool push);
  static int GetGoldCount();
  /// A thousand silver become a coin, and a shortfall is borrowed from the coins.
  static void ChangeSliverCount(int sliverChangeCount);
  static int GetSliverCount();

  // The lives of the older screens.
  static constexpr int strengthRecover = 15;  // minutes for one life
  static constexpr int strengthPrice = 9;
  static inline Signal<> OnStrengthChange;

  static void ChangeStrengthCount(int strengthChangeCount);  // ignores a loss while lives are unlimited
  static int GetStrengthCount();
  static int GetSteengthMax();
  static bool IsStrengthUnlimited();

  // The piggy bank and the timed offers.
  static inline Signal<> OnPiggyBankGoldChange;

  static void ChangePiggyBankLevelCount(int value);
  static int GetPiggyBankLevelCount();
  static void SetPiggyBankGoldCount(int value);
  static int GetPiggyBankGoldCount();
  static void SetJokerPackTime();  // opens the offer for twenty minutes
  static int GetJokerPackTime();   // seconds left of it
  static void StartSaleTimer();    // opens the sale for 32 hours

  // The farm.
  static constexpr int collectInterval = 150;
  static inline Signal<> OnChangeAnimal;

  static void SetFarmCapacity(int count);  // adds `count`
  static int GetFarmCapacity();
  static void SetFarmLevel(int count);  // adds `count`
  static int GetFarmLevel();
  static void ChangeAniCount(int animalType, int changeCount);
  static int GetAniCount(int animalType);
  static int GetAnimalAllCount();
  static void SetAnimalHungry(int animalType, int animalIndex, bool hungry);
  static bool GetAnimalHungry(int animalType, int animalIndex);
  static void ResetAnimalTime(int animalType, int animalIndex);
  static int GetAnimalTime(int animalType, int animalIndex);  // minutes since the reset; seconds in test mode

  // The ad configuration, all zero until the request has been answered or has failed.
  static inline bool showFullAd = false;
  static inline int showFullAdRate = 0;
  static inline int showFullAdLevel = 0;
  static inline int showFullAdCount = 0;
  static inline int showDownloadAdRate = 0;
  static inline int showDownloadAdLevel = 0;
  static inline int showDownloadCoun = 0;
  static inline int showAdTime = 0;  // hours after the first run that are free of ads

  static bool CanShowAD();

  // Settings.
  static inline Signal<> OnChangeLanguage;

  static float GetVersion();  // of the first install
  static void ChangeSoundVolume(float volume);
  static void ChangeMusicVolume(float) {}

  /// Writes the first-run values if they are missing, and resets the daily tasks on a new day.
  static void DataInitialize();

  void OnCreate() override;
  void GetFullAdData();  // asks for the ad configuration again
  void SetSpinSecond();

  // Debug buttons.
  void HackGold();
  void UnlockToolTest();

 private:
  Routine LoadUrl();
};

}  // namespace tavik
