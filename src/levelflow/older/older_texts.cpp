#include "levelflow/older/older_texts.h"

namespace tavik::OlderTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.

const LanguageTexts kLevelTitle = {"Level {0}",  "Nivel {0}", "Nível {0}",   "مستوى {0}",
                                   "Niveau {0}", "レベル{0}", "Level {0}",   "레벨 {0}",
                                   "關卡{0}",    "स्तर {0}",   "Уровень {0}", "Livello {0}"};
const LanguageTexts kTarget = {"Target: {0}",    "Objetivo: {0}", "Meta: {0}", "الهدف: {0}",
                               "Objectif : {0}", "目標: {0}",     "Ziel: {0}", "목표: {0}",
                               "目標：{0}",      "लक्ष्य: {0}",     "Цель: {0}", "Obiettivo: {0}"};
const LanguageTexts kPlay = {"Play",    "Jugar",  "Jogar", "العب", "Jouer",  "プレイ",
                             "Spielen", "플레이", "開始",  "खेलें",   "Играть", "Gioca"};
const LanguageTexts kHard = {"Hard",   "Difícil", "Difícil", "صعب",  "Difficile", "ハード",
                             "Schwer", "어려움",  "困難",    "कठिन", "Сложно",    "Difficile"};

const LanguageTexts kPaused = {"Paused", "Pausa",     "Pausa", "إيقاف مؤقت", "Pause", "一時停止",
                               "Pause",  "일시 정지", "暫停",  "रुका हुआ",     "Пауза", "Pausa"};
const LanguageTexts kResume = {"Resume", "Seguir", "Continuar", "متابعة",  "Reprendre", "再開",
                               "Weiter", "계속",   "繼續",      "जारी रखें", "Далее",     "Riprendi"};
const LanguageTexts kHelp = {"Help",  "Ayuda",  "Ajuda", "مساعدة", "Aide",   "ヘルプ",
                             "Hilfe", "도움말", "說明",  "मदद",    "Помощь", "Aiuto"};
const LanguageTexts kLanguage = {"Language", "Idioma", "Idioma", "اللغة", "Langue", "言語",
                                 "Sprache",  "언어",   "語言",   "भाषा",  "Язык",   "Lingua"};
const LanguageTexts kSound = {"Sound", "Sonido", "Som",  "الصوت", "Son",  "効果音",
                              "Ton",   "효과음", "音效", "ध्वनि",  "Звук", "Suoni"};
const LanguageTexts kMusic = {"Music", "Música", "Música", "الموسيقى", "Musique", "音楽",
                              "Musik", "음악",   "音樂",   "संगीत",     "Музыка",  "Musica"};
const LanguageTexts kBackToMap = {"Map",   "Mapa", "Mapa", "الخريطة", "Carte", "マップ",
                                  "Karte", "지도", "地圖", "नक्शा",    "Карта", "Mappa"};
const LanguageTexts kBackToGame = {"Game",  "Partida", "Jogo", "اللعبة", "Partie", "ゲーム",
                                   "Spiel", "게임",    "遊戲", "खेल",     "Игра",   "Partita"};
const LanguageTexts kBackToMain = {"Title", "Inicio", "Início", "البداية", "Accueil", "タイトル",
                                   "Start", "처음",   "首頁",   "शुरुआत",    "Начало",  "Inizio"};
const LanguageTexts kHome = {"Home",    "Casa", "Casa", "المنزل", "Maison", "ホーム",
                             "Zuhause", "홈",   "家園", "घर",     "Дом",    "Casa"};
const LanguageTexts kQuitLevel = {"Quit Level", "Abandonar", "Desistir", "ترك المستوى",
                                  "Abandonner", "やめる",    "Aufgeben", "포기",
                                  "放棄",       "स्तर छोड़ें",   "Сдаться",  "Abbandona"};
const LanguageTexts kQuitGame = {"Quit",    "Salir", "Sair", "خروج",      "Quitter", "終了",
                                 "Beenden", "종료",  "離開", "बाहर निकलें", "Выход",   "Esci"};
const LanguageTexts kMoreGames = {"More Games",  "Más juegos", "Mais jogos",  "ألعاب أخرى",
                                  "Autres jeux", "他のゲーム", "Mehr Spiele", "더 많은 게임",
                                  "更多遊戲",    "और खेल",      "Другие игры", "Altri giochi"};
const LanguageTexts kDone = {"Done",   "Listo", "Pronto", "تم",     "Valider", "決定",
                             "Fertig", "완료",  "完成",   "हो गया", "Готово",  "Fatto"};

const LanguageTexts kQuitLevelTitle = {"Quit Level?",      "¿Abandonar el nivel?", "Sair da fase?",
                                       "ترك المستوى؟",     "Quitter le niveau ?",  "レベルをやめる？",
                                       "Level verlassen?", "레벨을 그만둘까요?",   "離開關卡？",
                                       "स्तर छोड़ें?",         "Выйти из уровня?",     "Abbandonare il livello?"};
const LanguageTexts kQuitCostsALife = {"Leaving now costs a life.",
                                       "Salir ahora cuesta una vida.",
                                       "Sair agora custa uma vida.",
                                       "المغادرة الآن تكلفك حياة.",
                                       "Partir maintenant coûte une vie.",
                                       "今やめるとライフが1つ減ります。",
                                       "Jetzt aufzuhören kostet ein Leben.",
                                       "지금 나가면 하트 하나가 줄어요.",
                                       "現在離開會失去一條命。",
                                       "अभी छोड़ने पर एक जान जाएगी।",
                                       "Если выйти сейчас, потеряете жизнь.",
                                       "Uscire ora costa una vita."};
const LanguageTexts kPlayOn = {"Play On", "Seguir",   "Continuar", "تابع اللعب", "Continuer", "続ける",
                               "Weiter",  "계속하기", "繼續玩",    "खेलते रहें",     "Играть",    "Continua"};
const LanguageTexts kLeave = {"Quit",      "Salir",  "Sair", "خروج", "Quitter", "やめる",
                              "Verlassen", "나가기", "離開", "छोड़ें",  "Выйти",   "Esci"};

const LanguageTexts kRateTitle = {"Enjoying it?",    "¿Te gusta?",   "Está gostando?",  "هل أعجبتك؟",
                                  "Ça vous plaît ?", "楽しんでる？", "Gefällt es dir?", "재미있나요?",
                                  "喜歡嗎？",        "मज़ा आ रहा है?", "Нравится?",       "Ti piace?"};
const LanguageTexts kRateLine = {"Tap the stars to rate the game.",
                                 "Toca las estrellas para valorarlo.",
                                 "Toque nas estrelas para avaliar.",
                                 "المس النجوم لتقييم اللعبة.",
                                 "Touchez les étoiles pour noter le jeu.",
                                 "星をタップして評価してね。",
                                 "Tippe auf die Sterne, um zu bewerten.",
                                 "별을 눌러 게임을 평가해 주세요.",
                                 "點擊星星為遊戲評分。",
                                 "खेल को रेट करने के लिए तारों पर टैप करें।",
                                 "Нажмите на звёзды, чтобы оценить игру.",
                                 "Tocca le stelle per votare il gioco."};
const LanguageTexts kSkins = {"Card Backs",    "Dorsos",     "Versos",       "ظهور الورق",
                              "Dos de cartes", "カードの裏", "Kartenrücken", "카드 뒷면",
                              "牌背",          "कार्ड के पीछे", "Рубашки",      "Dorsi"};
const LanguageTexts kSkinsLine = {"New card backs are on their way.",
                                  "Pronto llegarán dorsos nuevos.",
                                  "Novos versos chegam em breve.",
                                  "ظهور جديدة للأوراق قادمة قريبًا.",
                                  "De nouveaux dos arrivent bientôt.",
                                  "新しいカードの裏を準備中です。",
                                  "Neue Kartenrücken sind unterwegs.",
                                  "새 카드 뒷면이 곧 나와요.",
                                  "新的牌背即將推出。",
                                  "नए कार्ड बैक जल्द आ रहे हैं।",
                                  "Новые рубашки скоро появятся.",
                                  "Nuovi dorsi in arrivo."};

const LanguageTexts kBoxTitle = {"Reward Box", "Caja de premio", "Caixa de prêmio", "صندوق المكافأة",
                                 "Coffre",     "ごほうび箱",     "Belohnung",       "보상 상자",
                                 "獎勵箱",     "इनाम का डिब्बा",  "Сундук",          "Scrigno"};
const LanguageTexts kBoxLine = {"Pick a box!",       "¡Elige una caja!",       "Escolha uma caixa!",
                                "اختر صندوقًا!",      "Choisissez un coffre !", "箱を選んでね！",
                                "Wähle eine Kiste!", "상자를 고르세요!",       "選一個箱子！",
                                "एक डिब्बा चुनें!",      "Выберите сундук!",       "Scegli uno scrigno!"};
const LanguageTexts kReward = {"You got",     "Has ganado", "Você ganhou", "حصلت على",
                               "Vous gagnez", "ゲット！",   "Du erhältst", "획득",
                               "獲得",        "आपको मिला",  "Вы получили", "Hai vinto"};

const LanguageTexts kLives = {"Lives", "Vidas", "Vidas", "الأرواح", "Vies",  "ライフ",
                              "Leben", "생명",  "生命",  "जीवन",    "Жизни", "Vite"};
const LanguageTexts kRefill = {"Refill",    "Rellenar", "Recarregar", "إعادة ملء", "Remplir",   "回復",
                               "Auffüllen", "채우기",   "補滿",       "भरें",        "Пополнить", "Ricarica"};
const LanguageTexts kUnlimited = {"24 h unlimited",     "24 h ilimitadas", "24 h ilimitadas",
                                  "٢٤ ساعة بلا حدود",   "24 h illimitées", "24時間無制限",
                                  "24 Std. unbegrenzt", "24시간 무제한",   "24小時無限",
                                  "24 घंटे असीमित",       "24 ч без лимита", "24 h illimitate"};
const LanguageTexts kMoreLives = {"+1 max life", "+1 vida máx.",   "+1 vida máx.",   "+١ حد أقصى",
                                  "+1 vie max",  "最大ライフ+1",   "+1 max. Leben",  "최대 생명 +1",
                                  "上限+1",      "+1 अधिकतम जीवन", "+1 к максимуму", "+1 vita max"};
const LanguageTexts kShare = {"Share",  "Compartir", "Compartilhar", "مشاركة",  "Partager",   "シェア",
                              "Teilen", "공유",      "分享",         "साझा करें", "Поделиться", "Condividi"};
const LanguageTexts kFull = {"Full", "Llenas", "Cheias", "ممتلئة", "Pleines", "満タン",
                             "Voll", "가득",   "已滿",   "पूरे",     "Полно",   "Piene"};

const LanguageTexts kHelpTitle = {"Special Cards",   "Cartas especiales", "Cartas especiais",
                                  "البطاقات الخاصة", "Cartes spéciales",  "特別なカード",
                                  "Sonderkarten",    "특수 카드",         "特殊卡牌",
                                  "विशेष कार्ड",       "Особые карты",      "Carte speciali"};

const LanguageTexts kHelpPages[kHelpPageCount] = {
    {"A joker matches any card, and any card matches it.", "El comodín combina con cualquier carta.",
     "O curinga combina com qualquer carta.", "الجوكر يطابق أي بطاقة.",
     "Le joker va avec n'importe quelle carte.", "ジョーカーはどのカードともそろいます。",
     "Der Joker passt zu jeder Karte.", "조커는 어떤 카드와도 맞아요.", "小丑牌可以配對任何一張牌。",
     "जोकर किसी भी कार्ड से मेल खाता है।", "Джокер подходит к любой карте.",
     "Il jolly va bene con qualsiasi carta."},
    {"The first pick of a bandaged card only tears the bandage off and draws a hand card.",
     "La primera vez, la carta vendada solo pierde la venda y se roba una carta.",
     "Na primeira vez, a carta perde só o curativo e uma carta é comprada.",
     "في المرة الأولى تُنزع الضمادة فقط وتُسحب بطاقة من اليد.",
     "La première fois, la carte perd son pansement et une carte est piochée.",
     "包帯のカードは、1回目は包帯がはがれて手札が1枚めくられます。",
     "Beim ersten Mal fällt nur das Pflaster ab, und eine Karte wird gezogen.",
     "붕대 카드는 처음엔 붕대만 벗겨지고 카드를 한 장 뽑아요.", "繃帶牌第一次只會撕下繃帶，並翻開一張手牌。",
     "पहली बार पट्टी वाला कार्ड केवल पट्टी उतारता है और एक कार्ड खींचा जाता है।",
     "В первый раз с карты снимается только бинт и тянется карта.",
     "La prima volta la carta perde solo la benda e si pesca una carta."},
    {"Pick a key to open every lock of its colour; a locked card waits for its key.",
     "Recoge una llave para abrir los candados de su color.",
     "Pegue uma chave para abrir os cadeados da sua cor.", "التقط المفتاح لفتح كل الأقفال التي بلونه.",
     "Prenez une clé pour ouvrir les cadenas de sa couleur.", "カギを取ると、同じ色の錠がすべて開きます。",
     "Nimm einen Schlüssel, um alle Schlösser seiner Farbe zu öffnen.",
     "열쇠를 가져가면 같은 색 자물쇠가 모두 열려요.", "拿到鑰匙，同色的鎖就會全部打開。",
     "चाबी उठाएँ, उसी रंग के सभी ताले खुल जाएँगे।", "Возьмите ключ, чтобы открыть все замки его цвета.",
     "Prendi una chiave per aprire i lucchetti del suo colore."},
    {"Vines hold their cards until the last moss of the same kind is picked.",
     "Las enredaderas sujetan sus cartas hasta recoger el último musgo.",
     "Os cipós prendem as cartas até você pegar o último musgo.",
     "تمسك الكروم ببطاقاتها حتى تلتقط آخر طحلب من نوعها.",
     "Les lianes retiennent leurs cartes jusqu'à la dernière mousse ramassée.",
     "ツタのカードは、同じ種類の最後のコケを取るまで動かせません。",
     "Ranken halten ihre Karten, bis das letzte Moos ihrer Art genommen ist.",
     "덩굴 카드는 같은 종류의 마지막 이끼를 가져갈 때까지 묶여 있어요.",
     "藤蔓會綁住卡牌，直到拿走最後一個同類苔蘚。",
     "बेलें अपने कार्ड तब तक रोके रखती हैं जब तक उसी तरह की आख़िरी काई न उठाई जाए।",
     "Лозы держат карты, пока не взят последний мох того же вида.",
     "I rampicanti bloccano le carte finché non prendi l'ultimo muschio."},
    {"An arrow card changes its value by one at every draw, up or down as it points.",
     "La carta con flecha cambia su valor en uno con cada robo.",
     "A carta com seta muda de valor a cada compra.",
     "بطاقة السهم يتغير رقمها بواحد مع كل سحب، صعودًا أو نزولًا.",
     "La carte fléchée change d'une valeur à chaque pioche, vers le haut ou le bas.",
     "矢印のカードは、めくるたびに矢印の向きへ数字が1つ変わります。",
     "Eine Pfeilkarte ändert bei jedem Ziehen ihren Wert um eins.",
     "화살표 카드는 카드를 뽑을 때마다 화살표 방향으로 숫자가 하나씩 바뀌어요.",
     "箭頭牌每翻一張手牌，數字就照箭頭方向變一。",
     "तीर वाला कार्ड हर बार कार्ड खींचने पर तीर की दिशा में एक अंक बदलता है।",
     "Карта со стрелкой меняет значение на единицу при каждом взятии из колоды.",
     "La carta con freccia cambia valore di uno a ogni pescata."},
    {"A chained card comes free after four table cards in a row; its number counts them down.",
     "La carta encadenada se libera tras cuatro cartas seguidas de la mesa.",
     "A carta acorrentada se solta após quatro cartas seguidas da mesa.",
     "تتحرر البطاقة المقيدة بعد أربع بطاقات متتالية من الطاولة.",
     "La carte enchaînée se libère après quatre cartes de la table d'affilée.",
     "鎖のカードは、場のカードを4枚続けて取ると外れます。",
     "Eine angekettete Karte wird nach vier Tischkarten in Folge frei.",
     "사슬 카드는 테이블 카드를 연속 네 장 가져가면 풀려요.", "連續拿走四張桌上的牌，鎖鏈牌就會解開。",
     "ज़ंजीर वाला कार्ड लगातार चार मेज़ के कार्ड उठाने पर खुलता है।",
     "Карта в цепи освобождается после четырёх карт со стола подряд.",
     "La carta incatenata si libera dopo quattro carte del tavolo di fila."},
    {"Kelp cards come free at 0: each table card picked lowers their number, each draw raises it.",
     "Las algas se liberan en 0: cada carta de la mesa baja su número y cada robo lo sube.",
     "As algas se soltam no 0: cada carta da mesa baixa o número, cada compra o sobe.",
     "تتحرر بطاقات الأعشاب عند 0: كل بطاقة من الطاولة تخفض الرقم وكل سحب يرفعه.",
     "Le varech se libère à 0 : chaque carte de la table le baisse, chaque pioche le monte.",
     "海藻のカードは0で取れます。場のカードを取ると減り、めくると増えます。",
     "Seetang wird bei 0 frei: jede Tischkarte senkt die Zahl, jedes Ziehen erhöht sie.",
     "해초 카드는 0이 되면 풀려요. 테이블 카드를 가져가면 줄고, 카드를 뽑으면 늘어요.",
     "海藻牌歸零就能拿：拿桌上的牌會減少，翻手牌會增加。",
     "समुद्री घास के कार्ड 0 पर खुलते हैं: मेज़ का कार्ड उठाने पर अंक घटता है, कार्ड खींचने पर बढ़ता है।",
     "Водоросли свободны на 0: карта со стола уменьшает число, взятие из колоды увеличивает.",
     "Le alghe si liberano a 0: ogni carta del tavolo abbassa il numero, ogni pescata lo alza."},
    {"Picking a leaf card brings five more hand cards.", "Recoger una carta con hoja trae cinco cartas más.",
     "Pegar uma carta com folha traz mais cinco cartas.", "التقاط بطاقة الورقة يمنحك خمس بطاقات إضافية.",
     "Prendre une carte feuille apporte cinq cartes de plus.", "葉っぱのカードを取ると、手札が5枚増えます。",
     "Eine Blattkarte bringt fünf Karten mehr auf die Hand.",
     "나뭇잎 카드를 가져가면 카드가 다섯 장 늘어나요.", "拿走葉子牌，手牌就會多五張。",
     "पत्ते वाला कार्ड उठाने पर पाँच और कार्ड मिलते हैं।", "Карта с листом приносит ещё пять карт.",
     "La carta con la foglia porta cinque carte in più."},
    {"Blue cards are the goal of some levels: pick them all to win.",
     "Las cartas azules son la meta de algunos niveles: recógelas todas.",
     "As cartas azuis são a meta de alguns níveis: pegue todas.",
     "البطاقات الزرقاء هدف بعض المستويات: التقطها كلها لتفوز.",
     "Les cartes bleues sont l'objectif de certains niveaux : prenez-les toutes.",
     "青いカードを全部取るとクリアのレベルもあります。",
     "Blaue Karten sind das Ziel mancher Level: nimm alle.", "일부 레벨은 파란 카드를 모두 가져가야 이겨요.",
     "有些關卡要拿光所有藍色牌才能過關。", "कुछ स्तरों में सभी नीले कार्ड उठाकर जीतें।",
     "В некоторых уровнях нужно собрать все синие карты.",
     "In alcuni livelli devi prendere tutte le carte blu."},
    {"Gold cards are a goal too: pick as many as the level asks for.",
     "Las cartas doradas también son una meta: recoge las que pida el nivel.",
     "As cartas douradas também são meta: pegue as que o nível pede.",
     "البطاقات الذهبية هدف أيضًا: التقط العدد الذي يطلبه المستوى.",
     "Les cartes dorées sont aussi un objectif : prenez-en autant que demandé.",
     "金のカードも目標です。レベルが求める枚数を取ろう。",
     "Goldene Karten sind auch ein Ziel: nimm so viele, wie das Level verlangt.",
     "황금 카드도 목표예요. 레벨이 원하는 만큼 가져가세요.", "金色牌也是目標：拿到關卡要求的數量。",
     "सुनहरे कार्ड भी लक्ष्य हैं: स्तर जितने माँगे उतने उठाएँ।",
     "Золотые карты — тоже цель: соберите столько, сколько просит уровень.",
     "Anche le carte d'oro sono un obiettivo: prendine quante ne chiede il livello."},
};

const LanguageTexts kBankFull = {"Full!", "¡Lleno!", "Cheio!", "ممتلئ!", "Plein !", "満タン！",
                                 "Voll!", "가득!",   "已滿！", "भरा!",   "Полна!",  "Pieno!"};
const LanguageTexts kSale = {"Sale",    "Oferta", "Oferta", "تخفيض", "Promo",  "セール",
                             "Angebot", "세일",   "特價",   "सेल",    "Скидка", "Saldi"};

}  // namespace tavik::OlderTexts
