#pragma once

// The texts of the older panels, one in each language of `kLanguageOrder`.

#include "core/localization/language_order.h"

namespace tavik::OlderTexts {

/// {0} stands for the level.
extern const LanguageTexts kLevelTitle;
extern const LanguageTexts kTarget;
extern const LanguageTexts kPlay;
extern const LanguageTexts kHard;

extern const LanguageTexts kPaused;
extern const LanguageTexts kResume;
extern const LanguageTexts kHelp;
extern const LanguageTexts kLanguage;
extern const LanguageTexts kSound;
extern const LanguageTexts kMusic;
extern const LanguageTexts kBackToMap;
extern const LanguageTexts kBackToGame;
extern const LanguageTexts kBackToMain;
extern const LanguageTexts kHome;
extern const LanguageTexts kQuitLevel;
extern const LanguageTexts kQuitGame;
extern const LanguageTexts kMoreGames;
extern const LanguageTexts kDone;

/// The question before a level is left.
extern const LanguageTexts kQuitLevelTitle;
extern const LanguageTexts kQuitCostsALife;
extern const LanguageTexts kPlayOn;
extern const LanguageTexts kLeave;

extern const LanguageTexts kRateTitle;
extern const LanguageTexts kRateLine;
extern const LanguageTexts kSkins;
extern const LanguageTexts kSkinsLine;

extern const LanguageTexts kBoxTitle;
extern const LanguageTexts kBoxLine;
extern const LanguageTexts kReward;

extern const LanguageTexts kLives;
extern const LanguageTexts kRefill;
extern const LanguageTexts kUnlimited;
extern const LanguageTexts kMoreLives;
extern const LanguageTexts kShare;
extern const LanguageTexts kFull;

/// The map's badges of the piggy bank and the sale.
extern const LanguageTexts kBankFull;
extern const LanguageTexts kSale;

/// The help pages: what each special card does.
inline constexpr int kHelpPageCount = 10;
extern const LanguageTexts kHelpTitle;
extern const LanguageTexts kHelpPages[kHelpPageCount];

}  // namespace tavik::OlderTexts
