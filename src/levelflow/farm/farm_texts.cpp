#include "levelflow/farm/farm_texts.h"

namespace tavik::FarmTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.

const LanguageTexts kFarm = {"Farm",      "Granja", "Fazenda", "المزرعة", "Ferme", "牧場",
                             "Bauernhof", "농장",   "農場",    "खेत",      "Ферма", "Fattoria"};
const LanguageTexts kAnimals = {"Animals", "Animales", "Animais", "الحيوانات", "Animaux",  "動物",
                                "Tiere",   "동물",     "動物",    "जानवर",     "Животные", "Animali"};
const LanguageTexts kFood = {"Food",   "Comida", "Comida", "الطعام", "Nourriture", "エサ",
                             "Futter", "먹이",   "飼料",   "चारा",   "Корм",       "Cibo"};
const LanguageTexts kCollect = {"Collect",    "Recoger", "Coletar", "اجمع",     "Récolter", "回収",
                                "Einsammeln", "수확",    "收集",    "इकट्ठा करें", "Собрать",  "Raccogli"};
const LanguageTexts kFarmAnimal = {"Farm Animal", "Animal",      "Animal",   "حيوان المزرعة",
                                   "Animal",      "牧場の動物",  "Hoftier",  "농장 동물",
                                   "農場動物",    "खेत का जानवर", "Животное", "Animale"};
const LanguageTexts kYields = {"Yields", "Produce", "Produz", "ينتج", "Produit", "生産",
                               "Ertrag", "생산",    "產出",   "उपज",  "Даёт",    "Produce"};
const LanguageTexts kBuy = {"Buy",    "Comprar", "Comprar", "شراء", "Acheter", "買う",
                            "Kaufen", "구매",    "購買",    "खरीदें", "Купить",  "Compra"};
const LanguageTexts kSell = {"Sell",      "Vender", "Vender", "بيع", "Vendre",  "売る",
                             "Verkaufen", "판매",   "出售",   "बेचें",  "Продать", "Vendi"};
const LanguageTexts kBiggerFarm = {"Bigger Farm",  "Granja más grande", "Fazenda maior",
                                   "مزرعة أكبر",   "Ferme agrandie",    "牧場を広げる",
                                   "Größerer Hof", "농장 확장",         "擴建農場",
                                   "बड़ा खेत",       "Расширить ферму",   "Fattoria più grande"};
const LanguageTexts kRoomForOne = {
    "Room for one more animal",    "Espacio para un animal más",       "Espaço para mais um animal",
    "مكان لحيوان إضافي",           "Place pour un animal de plus",     "動物をもう1匹飼えます",
    "Platz für ein weiteres Tier", "동물 한 마리를 더 키울 수 있어요", "可多養一隻動物",
    "एक और जानवर के लिए जगह",       "Место для ещё одного животного",   "Spazio per un altro animale"};
const LanguageTexts kFree = {"Free",   "Gratis", "Grátis", "مجانًا", "Gratuit",   "無料",
                             "Gratis", "무료",   "免費",   "मुफ़्त",   "Бесплатно", "Gratis"};

}  // namespace tavik::FarmTexts
