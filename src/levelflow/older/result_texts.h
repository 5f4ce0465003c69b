#pragma once

// The names of the older result panels' texts in `data/older_texts.json` that the other older screens do not
// share.

#include <string>
#include <vector>

#include "core/localization/older_text.h"

namespace tavik::ResultTexts {

/// {0} stands for the score, written with at least five digits.
inline constexpr OlderText kScore{"result.score"};
inline constexpr OlderText kNext{"result.next"};
inline constexpr OlderText kRetry{"result.retry"};
inline constexpr OlderText kContinue{"result.continue"};
inline constexpr OlderText kLevelFailed{"result.level_failed"};
inline constexpr OlderText kUse{"result.use"};
inline constexpr OlderText kGiveUp{"result.give_up"};
inline constexpr OlderText kSpin{"result.spin"};

/// The reminder of the gold cards left on the table: {0} stands for the cards, which read as the first form
/// for one card and as the second, with {0} for the count, for any other count.
inline constexpr OlderText kGoldReminder{"result.gold_reminder"};
inline constexpr OlderText kOneGoldCard{"result.gold_reminder_one"};
inline constexpr OlderText kGoldCards{"result.gold_reminder_many"};

/// The reminder in the stored language. It knows the first eleven languages; an Italian player reads English.
std::string GoldCardReminder(int goldCards);

/// Every name above, for the check that the table holds them all.
std::vector<OlderText> All();

}  // namespace tavik::ResultTexts
