/*
 * Gathers the named texts into one list, 38 single names followed by the ten help pages, 48 in
 * all. The list is kept by hand, so a constant added to the header also needs its entry here.
 */
#include "levelflow/older/older_texts.h"

namespace tavik::OlderTexts {

std::vector<OlderText> All() {
  std::vector<OlderText> names = {
      kLevelTitle, kTarget,    kPlay,      kHard,      kPaused,         kResume,         kHelp,
      kLanguage,   kSound,     kMusic,     kBackToMap, kBackToGame,     kBackToMain,     kHome,
      kQuitLevel,  kQuitGame,  kMoreGames, kDone,      kQuitLevelTitle, kQuitCostsALife, kPlayOn,
      kLeave,      kRateTitle, kRateLine,  kSkins,     kSkinsLine,      kBoxTitle,       kBoxLine,
      kReward,     kLives,     kRefill,    kUnlimited, kMoreLives,      kShare,          kFull,
      kBankFull,   kSale,      kHelpTitle,
  };
  names.insert(names.end(), kHelpPages.begin(), kHelpPages.end());
  return names;
}

}  // namespace tavik::OlderTexts
