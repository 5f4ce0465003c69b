/*
 * Gives each text of the older panels a compile-time name that holds its key, so the panels pass a
 * constant to ShowOlderText instead of spelling the key out. The constants are inline, so all the
 * sources that include them share one definition. A key must match the table's spelling exactly,
 * and a new constant must also be added to All(), which does not find it by itself.
 */
#pragma once

// The names of the older panels' texts in `data/older_texts.json`.

#include <array>
#include <vector>

#include "core/localization/older_text.h"

namespace tavik::OlderTexts {

/// {0} stands for the level.
inline constexpr OlderText kLevelTitle{"older.level_title"};
// PanelLevel passes the stage's target score as the value, or "-" when no target can be read for
// the stage.
inline constexpr OlderText kTarget{"older.target"};
inline constexpr OlderText kPlay{"older.play"};
inline constexpr OlderText kHard{"older.hard"};

inline constexpr OlderText kPaused{"older.paused"};
inline constexpr OlderText kResume{"older.resume"};
inline constexpr OlderText kHelp{"older.help"};
inline constexpr OlderText kLanguage{"older.language"};
inline constexpr OlderText kSound{"older.sound"};
inline constexpr OlderText kMusic{"older.music"};
inline constexpr OlderText kBackToMap{"older.back_to_map"};
inline constexpr OlderText kBackToGame{"older.back_to_game"};
inline constexpr OlderText kBackToMain{"older.back_to_main"};
inline constexpr OlderText kHome{"older.home"};
inline constexpr OlderText kQuitLevel{"older.quit_level"};
inline constexpr OlderText kQuitGame{"older.quit_game"};
inline constexpr OlderText kMoreGames{"older.more_games"};
inline constexpr OlderText kDone{"older.done"};

/// The question before a level is left.
inline constexpr OlderText kQuitLevelTitle{"older.quit_level_title"};
inline constexpr OlderText kQuitCostsALife{"older.quit_costs_a_life"};
inline constexpr OlderText kPlayOn{"older.play_on"};
inline constexpr OlderText kLeave{"older.leave"};

inline constexpr OlderText kRateTitle{"older.rate_title"};
inline constexpr OlderText kRateLine{"older.rate_line"};
inline constexpr OlderText kSkins{"older.skins"};
inline constexpr OlderText kSkinsLine{"older.skins_line"};

inline constexpr OlderText kBoxTitle{"older.box_title"};
inline constexpr OlderText kBoxLine{"older.box_line"};
inline constexpr OlderText kReward{"older.reward"};

inline constexpr OlderText kLives{"older.lives"};
inline constexpr OlderText kRefill{"older.refill"};
inline constexpr OlderText kUnlimited{"older.unlimited"};
inline constexpr OlderText kMoreLives{"older.more_lives"};
inline constexpr OlderText kShare{"older.share"};
inline constexpr OlderText kFull{"older.full"};

/// The map's badges of the piggy bank and the sale.
inline constexpr OlderText kBankFull{"older.bank_full"};
inline constexpr OlderText kSale{"older.sale"};

/// The help pages: what each special card does.
inline constexpr int kHelpPageCount = 10;
inline constexpr OlderText kHelpTitle{"older.help_title"};
// Positions count from 0 and keys from 1: kHelpPages[0] is "older.help_page_1" and kHelpPages[9]
// is "older.help_page_10".
inline constexpr std::array<OlderText, kHelpPageCount> kHelpPages = {
    OlderText{"older.help_page_1"},  OlderText{"older.help_page_2"}, OlderText{"older.help_page_3"},
    OlderText{"older.help_page_4"},  OlderText{"older.help_page_5"}, OlderText{"older.help_page_6"},
    OlderText{"older.help_page_7"},  OlderText{"older.help_page_8"}, OlderText{"older.help_page_9"},
    OlderText{"older.help_page_10"},
};

/// Every name above, for the check that the table holds them all.
std::vector<OlderText> All();

}  // namespace tavik::OlderTexts
