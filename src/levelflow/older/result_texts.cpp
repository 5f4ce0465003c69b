#include "levelflow/older/result_texts.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <string_view>

namespace tavik::ResultTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.
const LanguageTexts kScore = {
    "Score : {0}",    "Puntuación : {0}", "Pontuação : {0}", "تسجيل : {0}", "Score : {0}",  "スコア ：{0}",
    "Ergebnis : {0}", "점수  : {0}",      "分數 ：{0}",      "स्कोर : {0}",  "Оценка : {0}", "Punto : {0}",
};
const LanguageTexts kNext = {"Next",   "Siguiente", "Próximo", "التالي", "Suivant", "次へ",
                             "Weiter", "다음",      "下一關",  "अगला",   "Далее",   "Avanti"};
const LanguageTexts kRetry = {"Retry",   "Reintentar", "Repetir", "إعادة", "Rejouer", "リトライ",
                              "Nochmal", "다시",       "重試",    "फिर से", "Ещё раз", "Riprova"};
const LanguageTexts kContinue = {"Continue?",   "¿Continuar?", "Continuar?",  "متابعة؟",
                                 "Continuer ?", "続ける？",    "Weiter?",     "계속?",
                                 "繼續？",      "जारी रखें?",    "Продолжить?", "Continuare?"};
const LanguageTexts kLevelFailed = {"Level failed", "Nivel fallido", "Nível falhou",     "فشل المستوى",
                                    "Niveau raté",  "失敗",          "Verloren",         "실패",
                                    "失敗",         "स्तर विफल",      "Уровень провален", "Livello fallito"};
const LanguageTexts kUse = {"Use",    "Usar", "Usar", "استخدم", "Utiliser", "使う",
                            "Nutzen", "사용", "使用", "उपयोग",  "Взять",    "Usa"};
const LanguageTexts kGiveUp = {"Give up",  "Rendirse", "Desistir", "استسلم", "Abandonner", "あきらめる",
                               "Aufgeben", "포기",     "放棄",     "छोड़ें",    "Сдаться",    "Arrenditi"};
const LanguageTexts kSpin = {"Spin",   "Girar",  "Girar", "تدوير", "Tourner", "回す",
                             "Drehen", "돌리기", "轉動",  "घुमाएँ",  "Крутить", "Gira"};

namespace {

struct Reminder {
  std::string_view line;  // {0} stands for the cards
  std::string_view one;
  std::string_view many;  // {0} stands for the count
};

// The reminder knows the older screens' languages but the last, Italian, which falls back to English.
constexpr int kReminderLanguages = kLanguageCount - 1;

constexpr std::array<Reminder, kReminderLanguages> kReminders = {{
    {"You only left {0}!", "1 gold card", "{0} gold cards"},
    {"Solo has dejado {0}!", "1 oro tarjeta", "{0} oro Tarjetas"},
    {"Você deixou apenas {0}!", "1 ouro cartão", "{0} ouro Cartões"},
    {"لقد غادرت {0} فقط!", "1 بطاقة ذهب ", "{0}بطاقات ذهب "},
    {"Vous ne laissiez que {0}!", "1 or carte", "{0} or cartes"},
    {"あなたは{0}を残しました！", "1 ゴールド カード", "{0} ゴールド カード"},
    {"Sie haben nur noch {0}!", "1 Gold Karte", "{0} Gold Karten"},
    {"{0} 만 남았습니다.", "1 금 카드", "{0} 금 카드"},
    {"你只剩下{0}了！", "1 張金牌", "{0} 張金牌"},
    {"आपने केवल {0} छोड़ा है!", "1 सोना कार्ड", "{0} सोना पत्ते"},
    {"Осталось {0}!.", "1 золото карта", "{0} золото карты"},
}};

}  // namespace

std::string GoldCardReminder(int goldCards) {
  const auto known = std::span(kLanguageOrder).first<kReminderLanguages>();
  const Reminder& reminder = kReminders[LanguageIndex(known)];
  const std::string cards =
      goldCards == 1 ? std::string(reminder.one) : fmt::format(fmt::runtime(reminder.many), goldCards);
  return fmt::format(fmt::runtime(reminder.line), cards);
}

}  // namespace tavik::ResultTexts
