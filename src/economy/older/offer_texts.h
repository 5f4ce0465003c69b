#pragma once

// The texts of the older offers, the older coin shop and the lucky wheel, one in each language of
// `kLanguageOrder`.

#include "core/localization/language_order.h"

namespace tavik::OfferTexts {

extern const LanguageTexts kFreeGift;
extern const LanguageTexts kWatchForCoin;
extern const LanguageTexts kYourGift;
extern const LanguageTexts kYouGot;
extern const LanguageTexts kCollect;
extern const LanguageTexts kBuy;
extern const LanguageTexts kGet;
extern const LanguageTexts kJokerPack;
extern const LanguageTexts kCatGift;
extern const LanguageTexts kPiggyBank;
extern const LanguageTexts kPiggyTips[3];
extern const LanguageTexts kBreak;
extern const LanguageTexts kBigSale;
extern const LanguageTexts kLuckyWheel;
extern const LanguageTexts kFreeSpin;
extern const LanguageTexts kSpinAgain;
extern const LanguageTexts kCoinShop;
extern const LanguageTexts kFirstPurchase;
extern const LanguageTexts kBigGift;
extern const LanguageTexts kBonus;
extern const LanguageTexts kNew;
extern const LanguageTexts kCancel;

/// What a coin pack adds: {0} stands for a count.
extern const LanguageTexts kAllBoostersTwice;
extern const LanguageTexts kBoosters;
extern const LanguageTexts kAndLives;

}  // namespace tavik::OfferTexts
