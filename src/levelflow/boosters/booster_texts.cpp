#include "levelflow/boosters/booster_texts.h"

namespace tavik::BoosterTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.

const LanguageTexts kBoosters = {"Boosters", "Potenciadores", "Reforços", "المعززات",
                                 "Bonus",    "ブースター",    "Booster",  "부스터",
                                 "道具",     "बूस्टर",          "Бустеры",  "Potenziamenti"};
const LanguageTexts kBooster = {"Booster", "Potenciador", "Reforço", "معزز", "Bonus",  "ブースター",
                                "Booster", "부스터",      "道具",    "बूस्टर", "Бустер", "Potenziamento"};
const LanguageTexts kNewBooster = {"New Booster!",   "¡Nuevo potenciador!", "Novo reforço!",
                                   "معزز جديد!",     "Nouveau bonus !",     "新しいブースター！",
                                   "Neuer Booster!", "새 부스터!",          "新道具！",
                                   "नया बूस्टर!",      "Новый бустер!",       "Nuovo potenziamento!"};
const LanguageTexts kClaim = {"Claim",   "Reclamar", "Resgatar", "استلم", "Récupérer", "受け取る",
                              "Abholen", "받기",     "領取",     "लें",     "Забрать",   "Riscatta"};

const std::array<ToolText, 6> kTools = {{
    {{"Joker", "Comodín", "Curinga", "الجوكر", "Joker", "ジョーカー", "Joker", "조커", "鬼牌", "जोकर",
      "Джокер", "Jolly"},
     {"A joker card that fits on any card.", "Un comodín que encaja con cualquier carta.",
      "Um curinga que serve em qualquer carta.", "ورقة جوكر تناسب أي ورقة.",
      "Un joker qui va sur n'importe quelle carte.", "どのカードにも重ねられるジョーカー。",
      "Ein Joker, der auf jede Karte passt.", "어떤 카드에도 맞는 조커 카드.", "可以接在任何牌上的鬼牌。",
      "एक जोकर जो हर पत्ते पर फिट होता है।", "Джокер подходит к любой карте.",
      "Un jolly che va su qualsiasi carta."}},
    {{"Magic Wand", "Varita mágica", "Varinha mágica", "العصا السحرية", "Baguette magique", "魔法の杖",
      "Zauberstab", "마법 지팡이", "魔法棒", "जादुई छड़ी", "Волшебная палочка", "Bacchetta magica"},
     {"Takes a card that fits off the table for you.", "Quita de la mesa una carta que encaja.",
      "Tira da mesa uma carta que serve.", "تأخذ عنك ورقة مناسبة من الطاولة.",
      "Retire pour vous une carte qui convient.", "場から合うカードを1枚取ってくれる。",
      "Nimmt eine passende Karte vom Tisch.", "맞는 카드를 테이블에서 대신 가져가요.",
      "幫你從牌桌取走一張相符的牌。", "मेज़ से एक सही पत्ता आपके लिए उठाती है।",
      "Снимает со стола подходящую карту.", "Toglie dal tavolo una carta adatta."}},
    {{"Extra Cards", "Cartas extra", "Cartas extras", "أوراق إضافية", "Cartes en plus", "追加カード",
      "Extra-Karten", "추가 카드", "額外手牌", "अतिरिक्त पत्ते", "Доп. карты", "Carte extra"},
     {"Seven more cards in your hand pile.", "Siete cartas más en tu mazo.",
      "Sete cartas a mais no seu monte.", "سبع أوراق إضافية في رزمة يدك.",
      "Sept cartes de plus dans votre pioche.", "手札の山にカードが7枚増える。",
      "Sieben Karten mehr im Handstapel.", "손패 더미에 카드 7장 추가.", "手牌堆多七張牌。",
      "आपकी गड्डी में सात और पत्ते।", "Ещё семь карт в колоде.", "Sette carte in più nel mazzo."}},
    {{"Card Review", "Revelar cartas", "Revelar cartas", "كشف الأوراق", "Tout révéler", "全部オープン",
      "Aufdecken", "카드 공개", "全部翻開", "सब पत्ते खोलें", "Всё открыть", "Scopri tutto"},
     {"Every table card starts face up.", "Las cartas de la mesa empiezan boca arriba.",
      "As cartas da mesa começam viradas para cima.", "تبدأ كل أوراق الطاولة مكشوفة.",
      "Les cartes de la table sont face visible.", "場のカードがすべて表向きで始まる。",
      "Alle Tischkarten liegen von Anfang an offen.", "테이블 카드가 모두 앞면으로 시작해요.",
      "牌桌上的牌全部正面朝上。", "मेज़ के सभी पत्ते खुले शुरू होते हैं।", "Все карты на столе открыты с начала.",
      "Le carte del tavolo partono scoperte."}},
    {{"Next Card", "Próxima carta", "Próxima carta", "الورقة التالية", "Carte suivante", "次のカード",
      "Nächste Karte", "다음 카드", "下一張牌", "अगला पत्ता", "Следующая карта", "Carta successiva"},
     {"The next card of your hand pile shows face up.", "La próxima carta de tu mazo se ve boca arriba.",
      "A próxima carta do seu monte fica à vista.", "تظهر الورقة التالية من رزمتك مكشوفة.",
      "La prochaine carte de votre pioche est visible.", "手札の山の次のカードが見える。",
      "Die nächste Karte im Handstapel liegt offen.", "손패 더미의 다음 카드가 보여요.",
      "手牌堆的下一張牌正面朝上。", "आपकी गड्डी का अगला पत्ता खुला दिखता है।",
      "Следующая карта колоды видна заранее.", "La prossima carta del mazzo è scoperta."}},
    {{"Clean Sweep", "Limpieza total", "Limpeza total", "تنظيف شامل", "Grand ménage", "おそうじ", "Großputz",
      "싹쓸이", "全面清除", "पूरी सफ़ाई", "Чистка", "Pulizia totale"},
     {"Every special card starts as a plain card.", "Las cartas especiales empiezan como normales.",
      "As cartas especiais começam como comuns.", "تبدأ كل الأوراق الخاصة كأوراق عادية.",
      "Les cartes spéciales deviennent normales.", "特殊カードがすべて普通のカードで始まる。",
      "Alle Sonderkarten starten als normale Karten.", "특수 카드가 모두 일반 카드로 시작해요.",
      "所有特殊牌都變成普通牌。", "सभी खास पत्ते सामान्य पत्ते बनकर शुरू होते हैं।",
      "Все особые карты становятся обычными.", "Le carte speciali partono come normali."}},
}};

}  // namespace tavik::BoosterTexts
