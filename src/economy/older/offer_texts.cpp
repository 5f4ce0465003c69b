/*
 * Gathers the text names declared in the header into one list for checking against the table. A
 * name added there must be added here too.
 */
#include "economy/older/offer_texts.h"

namespace tavik::OfferTexts {

std::vector<OlderText> All() {
  std::vector<OlderText> names = {
      kFreeGift,   kWatchForCoin, kYourGift,  kYouGot,           kCollect,       kBuy,
      kGet,        kJokerPack,    kCatGift,   kPiggyBank,        kBreak,         kBigSale,
      kLuckyWheel, kFreeSpin,     kSpinAgain, kCoinShop,         kFirstPurchase, kBigGift,
      kBonus,      kNew,          kCancel,    kAllBoostersTwice, kBoosters,      kAndLives,
  };
  // The tips are an array, so they are appended separately.
  names.insert(names.end(), kPiggyTips.begin(), kPiggyTips.end());
  return names;
}

}  // namespace tavik::OfferTexts
