#include "levelflow/older/result_texts.h"

#include <fmt/format.h>

#include <span>

namespace tavik::ResultTexts {
namespace {

// The reminder knows the older screens' languages but the last, Italian: a stored "Italian" then stands for
// the device's language, and an Italian device for English.
constexpr int kReminderLanguages = kLanguageCount - 1;

}  // namespace

std::string GoldCardReminder(int goldCards) {
  const int language = LanguageIndex(std::span(kLanguageOrder).first<kReminderLanguages>());
  const std::string cards =
      goldCards == 1 ? kOneGoldCard[language] : fmt::format(fmt::runtime(kGoldCards[language]), goldCards);
  return fmt::format(fmt::runtime(kGoldReminder[language]), cards);
}

std::vector<OlderText> All() {
  return {kScore,  kNext, kRetry,        kContinue,    kLevelFailed, kUse,
          kGiveUp, kSpin, kGoldReminder, kOneGoldCard, kGoldCards};
}

}  // namespace tavik::ResultTexts
