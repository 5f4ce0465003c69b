#pragma once

// Step reports: what goes to the second analytics service.

#include <string>

namespace tavik {
namespace Analytics {

struct STEP_LEVEL_TRACKING {
  enum class RESULT { Start_Level, Start_Level_3Move, Close_PopupStart, Pass, Fail, Replay, BackHome };
};

struct STEP_LOADING_TRACKING {
  enum class RESULT { Start_Loading, Finish_Loading, ShowOpenAds, Click_Play, Click_Policy };
};

struct STEP_TUTORIAL_STORY_TRACKING {
  enum class RESULT {
    Start_Tutorial_Story,
    Finish_Tutorial_Story,
    Room1_Start_Tut_1,
    Room1_End_Tut_1,
    Room1_Start_Tut_2,
    Room1_End_Tut_2,
    Room1_Start_Tut_3,
    Room1_End_Tut_3,
    Room1_Start_Tut_4,
    Room1_Start_Tut_5,
    Room1_Start_Tut_6,
    Match3_tut_1_1,
    Match3_tut_1_2,
    Match3_tut_2_1
  };
};

}  // namespace Analytics

using LevelStep = Analytics::STEP_LEVEL_TRACKING::RESULT;
using LoadingStep = Analytics::STEP_LOADING_TRACKING::RESULT;
using TutorialStep = Analytics::STEP_TUTORIAL_STORY_TRACKING::RESULT;

/// {"LEVEL: 12":{"Pass":""}} under "LEVEL", "LOADING" or "TUTORIAL_STORY", with the last level won.
void ReportStep(LevelStep step);
void ReportStep(LoadingStep step);
void ReportStep(TutorialStep step);

/// `boosterKey` is such as "InGameBooster_Undo".
void ReportBoosterUse(const std::string& boosterKey);
void ReportRoomUnlock(int roomId);

/// `event` is such as "Interstitial:" and "PopupGoldShop:".
void ReportAdPosition(const std::string& event, const std::string& position);
void ReportPurchase(const std::string& event, const std::string& productId);

struct SecondAnalyticsActivator {
  /// Once, before the first scene.
  static void Activate();

  /// True the first time that it is ever asked.
  static bool IsFirstLaunch();
};

}  // namespace tavik
