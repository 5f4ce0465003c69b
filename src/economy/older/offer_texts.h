#pragma once

// The names of the texts of the older offers, the older coin shop and the lucky wheel in
// `data/older_texts.json`.

#include <array>
#include <vector>

#include "core/localization/older_text.h"

namespace tavik::OfferTexts {

inline constexpr OlderText kFreeGift{"offer.free_gift"};
inline constexpr OlderText kWatchForCoin{"offer.watch_for_coin"};
inline constexpr OlderText kYourGift{"offer.your_gift"};
inline constexpr OlderText kYouGot{"offer.you_got"};
inline constexpr OlderText kCollect{"offer.collect"};
inline constexpr OlderText kBuy{"offer.buy"};
inline constexpr OlderText kGet{"offer.get"};
inline constexpr OlderText kJokerPack{"offer.joker_pack"};
inline constexpr OlderText kCatGift{"offer.cat_gift"};
inline constexpr OlderText kPiggyBank{"offer.piggy_bank"};
inline constexpr std::array<OlderText, 3> kPiggyTips = {
    OlderText{"offer.piggy_tip_1"}, OlderText{"offer.piggy_tip_2"}, OlderText{"offer.piggy_tip_3"}};
inline constexpr OlderText kBreak{"offer.break"};
inline constexpr OlderText kBigSale{"offer.big_sale"};
inline constexpr OlderText kLuckyWheel{"offer.lucky_wheel"};
inline constexpr OlderText kFreeSpin{"offer.free_spin"};
inline constexpr OlderText kSpinAgain{"offer.spin_again"};
inline constexpr OlderText kCoinShop{"offer.coin_shop"};
inline constexpr OlderText kFirstPurchase{"offer.first_purchase"};
inline constexpr OlderText kBigGift{"offer.big_gift"};
inline constexpr OlderText kBonus{"offer.bonus"};
inline constexpr OlderText kNew{"offer.new"};
inline constexpr OlderText kCancel{"offer.cancel"};

/// What a coin pack adds: {0} stands for a count.
inline constexpr OlderText kAllBoostersTwice{"offer.all_boosters_twice"};
inline constexpr OlderText kBoosters{"offer.boosters"};
inline constexpr OlderText kAndLives{"offer.and_lives"};

/// Every name above, for the check that the table holds them all.
std::vector<OlderText> All();

}  // namespace tavik::OfferTexts
