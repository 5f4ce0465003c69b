#pragma once

// The texts of the older result panels that the other older screens do not share.

#include <string>

#include "core/localization/language_order.h"

namespace tavik::ResultTexts {

/// {0} stands for the score, written with at least five digits.
extern const LanguageTexts kScore;
extern const LanguageTexts kNext;
extern const LanguageTexts kRetry;
extern const LanguageTexts kContinue;
extern const LanguageTexts kLevelFailed;
extern const LanguageTexts kUse;
extern const LanguageTexts kGiveUp;
extern const LanguageTexts kSpin;

/// The reminder of the gold cards left on the table, in the stored language; there is no Italian text.
std::string GoldCardReminder(int goldCards);

}  // namespace tavik::ResultTexts
