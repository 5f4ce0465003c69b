#include "economy/older/offer_texts.h"

namespace tavik::OfferTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.

const LanguageTexts kFreeGift = {"Free Gift",      "Regalo gratis", "Presente grátis",    "هدية مجانية",
                                 "Cadeau gratuit", "無料ギフト",    "Gratis-Geschenk",    "무료 선물",
                                 "免費禮物",       "मुफ़्त उपहार",     "Бесплатный подарок", "Regalo gratis"};
const LanguageTexts kWatchForCoin = {
    "Watch a video for a coin",      "Mira un vídeo y gana una moneda",   "Veja um vídeo e ganhe uma moeda",
    "شاهد فيديو واربح عملة",         "Regardez une vidéo pour une pièce", "動画を見てコインをゲット",
    "Sieh ein Video für eine Münze", "동영상을 보고 코인 받기",           "看影片領取金幣",
    "एक सिक्के के लिए वीडियो देखें",       "Посмотрите видео за монету",        "Guarda un video per una moneta"};
const LanguageTexts kYourGift = {"Your Gift",    "Tu regalo",  "Seu presente",  "هديتك",
                                 "Votre cadeau", "プレゼント", "Dein Geschenk", "선물",
                                 "你的禮物",     "आपका उपहार", "Ваш подарок",   "Il tuo regalo"};
const LanguageTexts kYouGot = {"You Got",     "Has ganado", "Você ganhou", "حصلت على",
                               "Vous gagnez", "ゲット！",   "Erhalten",    "획득",
                               "你獲得了",    "आपको मिला",  "Получено",    "Hai ottenuto"};
const LanguageTexts kCollect = {"Collect",    "Recoger", "Coletar", "اجمع",     "Récupérer", "受け取る",
                                "Einsammeln", "받기",    "領取",    "इकट्ठा करें", "Забрать",   "Raccogli"};
const LanguageTexts kBuy = {"Buy",    "Comprar", "Comprar", "شراء", "Acheter", "購入",
                            "Kaufen", "구매",    "購買",    "खरीदें", "Купить",  "Compra"};
const LanguageTexts kGet = {"Get",   "Obtener", "Pegar", "احصل", "Obtenir", "ゲット",
                            "Holen", "받기",    "領取",  "पाएँ",  "Взять",   "Prendi"};
const LanguageTexts kJokerPack = {"Joker Pack",  "Pack de comodines", "Pacote de curingas",
                                  "حزمة الجوكر", "Pack de jokers",    "ジョーカーパック",
                                  "Joker-Paket", "조커 팩",           "鬼牌禮包",
                                  "जोकर पैक",     "Набор джокеров",    "Pacchetto jolly"};
const LanguageTexts kCatGift = {"Ball Cat Gift",  "Regalo del gato", "Presente do gato", "هدية القطة",
                                "Cadeau du chat", "ネコのギフト",    "Katzengeschenk",   "고양이 선물",
                                "貓咪禮物",       "बिल्ली का उपहार",  "Подарок котика",   "Regalo del gatto"};
const LanguageTexts kPiggyBank = {"Piggy Bank", "Hucha",  "Cofrinho",    "الحصالة",
                                  "Tirelire",   "貯金箱", "Sparschwein", "돼지 저금통",
                                  "存錢筒",     "गुल्लक",   "Копилка",     "Salvadanaio"};
const LanguageTexts kPiggyTips[3] = {
    {"Win levels to fill the bank", "Gana niveles para llenar la hucha", "Vença fases para encher o cofrinho",
     "اربح المستويات لتملأ الحصالة", "Gagnez des niveaux pour remplir la tirelire",
     "レベルをクリアして貯めよう", "Gewinne Level, um es zu füllen", "레벨을 깨서 저금통을 채우세요",
     "過關來存滿存錢筒", "गुल्लक भरने के लिए स्तर जीतें", "Проходите уровни, чтобы наполнить копилку",
     "Vinci i livelli per riempirlo"},
    {"Break it open from 30 coins", "Rómpela desde 30 monedas", "Quebre a partir de 30 moedas",
     "اكسرها من 30 عملة", "Cassez-la dès 30 pièces", "30コインから割れます", "Ab 30 Münzen zerbrechen",
     "30코인부터 깰 수 있어요", "30金幣起即可打破", "30 सिक्कों से तोड़ें", "Разбейте от 30 монет",
     "Rompilo da 30 monete"},
    {"The bank is full", "La hucha está llena", "O cofrinho está cheio", "الحصالة ممتلئة",
     "La tirelire est pleine", "貯金箱がいっぱい", "Das Sparschwein ist voll", "저금통이 가득 찼어요",
     "存錢筒已滿", "गुल्लक भर गई है", "Копилка полна", "Il salvadanaio è pieno"},
};
const LanguageTexts kBreak = {"Break",      "Romper", "Quebrar", "اكسر", "Casser",  "割る",
                              "Zerbrechen", "깨기",   "打破",    "तोड़ें",  "Разбить", "Rompi"};
const LanguageTexts kBigSale = {"Big Sale",     "Gran oferta",  "Grande oferta",  "تخفيض كبير",
                                "Grosse promo", "ビッグセール", "Großer Rabatt",  "빅 세일",
                                "大特價",       "बड़ी सेल",       "Большая скидка", "Grandi saldi"};
const LanguageTexts kLuckyWheel = {"Lucky Wheel", "Ruleta de la suerte", "Roda da sorte",
                                   "عجلة الحظ",   "Roue de la chance",   "ラッキールーレット",
                                   "Glücksrad",   "행운의 룰렛",         "幸運轉盤",
                                   "लकी व्हील",    "Колесо удачи",        "Ruota della fortuna"};
const LanguageTexts kFreeSpin = {"Free spin",    "Giro gratis", "Giro grátis",   "دورة مجانية",
                                 "Tour gratuit", "無料で回す",  "Gratis drehen", "무료 돌리기",
                                 "免費轉",       "मुफ़्त स्पिन",    "Бесплатно",     "Giro gratis"};
const LanguageTexts kSpinAgain = {"Spin again",     "Girar otra vez", "Girar de novo",  "أدر مجددًا",
                                  "Tourner encore", "もう一回",       "Nochmal drehen", "다시 돌리기",
                                  "再轉一次",       "फिर घुमाएँ",       "Ещё раз",        "Gira ancora"};
const LanguageTexts kCoinShop = {"Coin Shop", "Tienda",         "Loja",      "متجر العملات",
                                 "Boutique",  "コインショップ", "Münzladen", "코인 상점",
                                 "金幣商店",  "सिक्का दुकान",     "Магазин",   "Negozio"};
const LanguageTexts kFirstPurchase = {"First purchase: double coins",
                                      "Primera compra: monedas dobles",
                                      "Primeira compra: moedas em dobro",
                                      "أول شراء: عملات مضاعفة",
                                      "Premier achat : pièces doublées",
                                      "初回購入：\nコイン2倍",
                                      "Erster Kauf: doppelte Münzen",
                                      "첫 구매: 코인 2배",
                                      "首次購買：\n金幣加倍",
                                      "पहली खरीद: दोगुने सिक्के",
                                      "Первая покупка: монеты x2",
                                      "Primo acquisto: monete doppie"};
const LanguageTexts kBigGift = {"Big gift",    "Gran regalo", "Presentão",       "هدية كبيرة",
                                "Gros cadeau", "特大ギフト",  "Großes Paket",    "큰 선물",
                                "大禮包",      "बड़ा उपहार",   "Большой подарок", "Gran regalo"};
const LanguageTexts kBonus = {"Bonus!", "¡Bonus!", "Bônus!", "مكافأة!", "Bonus !", "ボーナス！",
                              "Bonus!", "보너스!", "獎勵！", "बोनस!",   "Бонус!",  "Bonus!"};

const LanguageTexts kNew = {"New", "Nuevo", "Novo", "جديد", "Nouveau", "NEW",
                            "Neu", "신규",  "新",   "नया",  "Новое",   "Nuovo"};
const LanguageTexts kCancel = {"Cancel",    "Cancelar", "Cancelar", "إلغاء",  "Annuler", "キャンセル",
                               "Abbrechen", "취소",     "取消",     "रद्द करें", "Отмена",  "Annulla"};

const LanguageTexts kAllBoostersTwice = {"all boosters x2",      "todos los potenciadores x2",
                                         "todos os reforços x2", "كل المعززات x2",
                                         "tous les bonus x2",    "全ブースター x2",
                                         "alle Booster x2",      "모든 부스터 x2",
                                         "全部道具 x2",          "सभी बूस्टर x2",
                                         "все бонусы x2",        "tutti i potenziamenti x2"};
const LanguageTexts kBoosters = {"booster x{0}", "potenciador x{0}", "reforço x{0}", "معزز x{0}",
                                 "bonus x{0}",   "ブースター x{0}",  "Booster x{0}", "부스터 x{0}",
                                 "道具 x{0}",    "बूस्टर x{0}",        "бонус x{0}",   "potenziamento x{0}"};
const LanguageTexts kAndLives = {", {0} lives", ", {0} vidas", ", {0} vidas", "، {0} أرواح",
                                 ", {0} vies",  "、ライフ{0}", ", {0} Leben", ", 하트 {0}",
                                 "、{0}條命",   ", {0} जीवन",  ", {0} жизни", ", {0} vite"};

}  // namespace tavik::OfferTexts
