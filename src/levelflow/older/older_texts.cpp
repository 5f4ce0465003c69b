#include "levelflow/older/older_texts.h"

namespace tavik::OlderTexts {

// English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian.

const LanguageTexts kLevelTitle = {"Level {0}", "Nivel {0}", "Nível {0}", "مستوى {0}", "Niveau {0}", "レベル{0}",
                                   "Level {0}", "레벨 {0}",  "關卡{0}",   "स्तर {0}",  "Уровень {0}", "Livello {0}"};
const LanguageTexts kTarget = {"Target: {0}", "Objetivo: {0}", "Meta: {0}",   "الهدف: {0}",
                               "Objectif : {0}", "目標: {0}",  "Ziel: {0}",   "목표: {0}",
                               "目標：{0}",      "लक्ष्य: {0}", "Цель: {0}",  "Obiettivo: {0}"};
const LanguageTexts kPlay = {"Play", "Jugar", "Jogar", "العب", "Jouer", "プレイ",
                             "Spielen", "플레이", "開始", "खेलें", "Играть", "Gioca"};
const LanguageTexts kHard = {"Hard", "Difícil", "Difícil", "صعب", "Difficile", "ハード",
                             "Schwer", "어려움", "困難", "कठिन", "Сложно", "Difficile"};

const LanguageTexts kPaused = {"Paused", "Pausa", "Pausa", "إيقاف مؤقت", "Pause", "一時停止",
                               "Pause", "일시 정지", "暫停", "रुका हुआ", "Пауза", "Pausa"};
const LanguageTexts kResume = {"Resume", "Seguir", "Continuar", "متابعة", "Reprendre", "再開",
                               "Weiter", "계속", "繼續", "जारी रखें", "Далее", "Riprendi"};
const LanguageTexts kHelp = {"Help", "Ayuda", "Ajuda", "مساعدة", "Aide", "ヘルプ",
                             "Hilfe", "도움말", "說明", "मदद", "Помощь", "Aiuto"};
const LanguageTexts kLanguage = {"Language", "Idioma", "Idioma", "اللغة", "Langue", "言語",
                                 "Sprache", "언어", "語言", "भाषा", "Язык", "Lingua"};
const LanguageTexts kSound = {"Sound", "Sonido", "Som", "الصوت", "Son", "効果音",
                              "Ton", "효과음", "音效", "ध्वनि", "Звук", "Suoni"};
const LanguageTexts kMusic = {"Music", "Música", "Música", "الموسيقى", "Musique", "音楽",
                              "Musik", "음악", "音樂", "संगीत", "Музыка", "Musica"};
const LanguageTexts kBackToMap = {"Map", "Mapa", "Mapa", "الخريطة", "Carte", "マップ",
                                  "Karte", "지도", "地圖", "नक्शा", "Карта", "Mappa"};
const LanguageTexts kBackToGame = {"Game", "Partida", "Jogo", "اللعبة", "Partie", "ゲーム",
                                   "Spiel", "게임", "遊戲", "खेल", "Игра", "Partita"};
const LanguageTexts kBackToMain = {"Title", "Inicio", "Início", "البداية", "Accueil", "タイトル",
                                   "Start", "처음", "首頁", "शुरुआत", "Начало", "Inizio"};
const LanguageTexts kHome = {"Home", "Casa", "Casa", "المنزل", "Maison", "ホーム",
                             "Zuhause", "홈", "家園", "घर", "Дом", "Casa"};
const LanguageTexts kQuitLevel = {"Quit Level", "Abandonar", "Desistir", "ترك المستوى", "Abandonner", "やめる",
                                  "Aufgeben", "포기", "放棄", "स्तर छोड़ें", "Сдаться", "Abbandona"};
const LanguageTexts kQuitGame = {"Quit", "Salir", "Sair", "خروج", "Quitter", "終了",
                                 "Beenden", "종료", "離開", "बाहर निकलें", "Выход", "Esci"};
const LanguageTexts kMoreGames = {"More Games", "Más juegos", "Mais jogos", "ألعاب أخرى", "Autres jeux", "他のゲーム",
                                  "Mehr Spiele", "더 많은 게임", "更多遊戲", "और खेल", "Другие игры", "Altri giochi"};
const LanguageTexts kDone = {"Done", "Listo", "Pronto", "تم", "Valider", "決定",
                             "Fertig", "완료", "完成", "हो गया", "Готово", "Fatto"};

const LanguageTexts kRateTitle = {"Enjoying it?", "¿Te gusta?", "Está gostando?", "هل أعجبتك؟", "Ça vous plaît ?",
                                  "楽しんでる？", "Gefällt es dir?", "재미있나요?", "喜歡嗎？", "मज़ा आ रहा है?",
                                  "Нравится?", "Ti piace?"};
const LanguageTexts kRateLine = {"Tap the stars to rate the game.", "Toca las estrellas para valorarlo.",
                                 "Toque nas estrelas para avaliar.", "المس النجوم لتقييم اللعبة.",
                                 "Touchez les étoiles pour noter le jeu.", "星をタップして評価してね。",
                                 "Tippe auf die Sterne, um zu bewerten.", "별을 눌러 게임을 평가해 주세요.",
                                 "點擊星星為遊戲評分。", "खेल को रेट करने के लिए तारों पर टैप करें।",
                                 "Нажмите на звёзды, чтобы оценить игру.", "Tocca le stelle per votare il gioco."};
const LanguageTexts kSkins = {"Card Backs", "Dorsos", "Versos", "ظهور الورق", "Dos de cartes", "カードの裏",
                              "Kartenrücken", "카드 뒷면", "牌背", "कार्ड के पीछे", "Рубашки", "Dorsi"};
const LanguageTexts kSkinsLine = {"New card backs are on their way.", "Pronto llegarán dorsos nuevos.",
                                  "Novos versos chegam em breve.", "ظهور جديدة للأوراق قادمة قريبًا.",
                                  "De nouveaux dos arrivent bientôt.", "新しいカードの裏を準備中です。",
                                  "Neue Kartenrücken sind unterwegs.", "새 카드 뒷면이 곧 나와요.",
                                  "新的牌背即將推出。", "नए कार्ड बैक जल्द आ रहे हैं।",
                                  "Новые рубашки скоро появятся.", "Nuovi dorsi in arrivo."};

const LanguageTexts kBoxTitle = {"Reward Box", "Caja de premio", "Caixa de prêmio", "صندوق المكافأة",
                                 "Coffre", "ごほうび箱", "Belohnung", "보상 상자",
                                 "獎勵箱", "इनाम का डिब्बा", "Сундук", "Scrigno"};
const LanguageTexts kBoxLine = {"Pick a box!", "¡Elige una caja!", "Escolha uma caixa!", "اختر صندوقًا!",
                                "Choisissez un coffre !", "箱を選んでね！", "Wähle eine Kiste!", "상자를 고르세요!",
                                "選一個箱子！", "एक डिब्बा चुनें!", "Выберите сундук!", "Scegli uno scrigno!"};
const LanguageTexts kReward = {"You got", "Has ganado", "Você ganhou", "حصلت على", "Vous gagnez", "ゲット！",
                               "Du erhältst", "획득", "獲得", "आपको मिला", "Вы получили", "Hai vinto"};

const LanguageTexts kLives = {"Lives", "Vidas", "Vidas", "الأرواح", "Vies", "ライフ",
                              "Leben", "생명", "生命", "जीवन", "Жизни", "Vite"};
const LanguageTexts kRefill = {"Refill", "Rellenar", "Recarregar", "إعادة ملء", "Remplir", "回復",
                               "Auffüllen", "채우기", "補滿", "भरें", "Пополнить", "Ricarica"};
const LanguageTexts kUnlimited = {"24 h unlimited", "24 h ilimitadas", "24 h ilimitadas", "٢٤ ساعة بلا حدود",
                                  "24 h illimitées", "24時間無制限", "24 Std. unbegrenzt", "24시간 무제한",
                                  "24小時無限", "24 घंटे असीमित", "24 ч без лимита", "24 h illimitate"};
const LanguageTexts kMoreLives = {"+1 max life", "+1 vida máx.", "+1 vida máx.", "+١ حد أقصى",
                                  "+1 vie max", "最大ライフ+1", "+1 max. Leben", "최대 생명 +1",
                                  "上限+1", "+1 अधिकतम जीवन", "+1 к максимуму", "+1 vita max"};
const LanguageTexts kShare = {"Share", "Compartir", "Compartilhar", "مشاركة", "Partager", "シェア",
                              "Teilen", "공유", "分享", "साझा करें", "Поделиться", "Condividi"};
const LanguageTexts kFull = {"Full", "Llenas", "Cheias", "ممتلئة", "Pleines", "満タン",
                             "Voll", "가득", "已滿", "पूरे", "Полно", "Piene"};

const LanguageTexts kHelpTitle = {"Special Cards", "Cartas especiales", "Cartas especiais", "البطاقات الخاصة",
                                  "Cartes spéciales", "特別なカード", "Sonderkarten", "특수 카드",
                                  "特殊卡牌", "विशेष कार्ड", "Особые карты", "Carte speciali"};

const LanguageTexts kHelpPages[kHelpPageCount] = {
    {"A joker matches any card, and any card matches it.", "El comodín combina con cualquier carta.",
     "O curinga combina com qualquer carta.", "الجوكر يطابق أي بطاقة.", "Le joker va avec n'importe quelle carte.",
     "ジョーカーはどのカードともそろいます。", "Der Joker passt zu jeder Karte.", "조커는 어떤 카드와도 맞아요.",
     "小丑牌可以配對任何一張牌。", "जोकर किसी भी कार्ड से मेल खाता है।", "Джокер подходит к любой карте.",
     "Il jolly va bene con qualsiasi carta."},
    {"A bandage holds its card: pick any card once to tear it off.",
     "La venda sujeta su carta: recoge una carta para quitarla.",
     "O curativo prende a carta: pegue uma carta para soltá-lo.", "الضمادة تمسك بطاقتها: التقط أي بطاقة لنزعها.",
     "Le pansement retient sa carte : jouez une carte pour l'ôter.", "包帯のカードは、一度カードを取るとはがれます。",
     "Ein Pflaster hält die Karte: nimm eine Karte, um es abzureißen.", "붕대 카드는 카드를 한 번 가져가면 풀려요.",
     "繃帶會黏住卡牌：拿走任意一張牌就能撕下。", "पट्टी अपने कार्ड को रोके रखती है: हटाने के लिए कोई कार्ड उठाएँ।",
     "Бинт держит карту: возьмите любую карту, чтобы снять его.",
     "La benda blocca la carta: prendi una carta per toglierla."},
    {"A lock opens when you pick the key of its colour.", "Un candado se abre con la llave de su color.",
     "O cadeado abre com a chave da mesma cor.", "القفل يُفتح عندما تلتقط مفتاح لونه.",
     "Un cadenas s'ouvre avec la clé de sa couleur.", "同じ色のカギを取ると錠が開きます。",
     "Ein Schloss öffnet der Schlüssel seiner Farbe.", "같은 색 열쇠를 가져가면 자물쇠가 열려요.",
     "拿到同色的鑰匙，鎖就會打開。", "अपने रंग की चाबी उठाने पर ताला खुलता है।",
     "Замок открывается ключом того же цвета.", "Il lucchetto si apre con la chiave del suo colore."},
    {"Moss spreads vines: clear the moss and its vines wither.", "El musgo da enredaderas: quítalo y se secan.",
     "O musgo espalha cipós: tire o musgo e eles secam.", "الطحلب ينشر الكروم: أزله فتذبل.",
     "La mousse fait pousser des lianes : ôtez-la, elles fanent.", "コケはツタを伸ばします。コケを取るとツタも枯れます。",
     "Moos treibt Ranken: entferne es, dann welken sie.", "이끼는 덩굴을 퍼뜨려요. 이끼를 치우면 덩굴도 시들어요.",
     "苔蘚會長出藤蔓：清掉苔蘚，藤蔓就會枯萎。", "काई बेलें फैलाती है: काई हटाएँ तो बेलें सूख जाती हैं।",
     "Мох пускает лозы: уберите мох, и они засохнут.", "Il muschio fa crescere rampicanti: toglilo e seccano."},
    {"An up-down card takes only a higher or only a lower card, as its arrow shows.",
     "La carta con flecha solo acepta una más alta o más baja.",
     "A carta com seta aceita só uma maior ou só uma menor.", "بطاقة السهم تقبل الأعلى فقط أو الأدنى فقط.",
     "La carte fléchée ne prend qu'une carte plus haute ou plus basse.", "矢印のカードは、上か下の数字だけとそろいます。",
     "Eine Pfeilkarte nimmt nur höhere oder nur niedrigere Karten.", "화살표 카드는 더 높거나 더 낮은 카드만 받아요.",
     "箭頭牌只接受更大或更小的牌。", "तीर वाला कार्ड केवल ऊँचा या केवल नीचा कार्ड लेता है।",
     "Карта со стрелкой берёт только старшую или только младшую.",
     "La carta con freccia accetta solo una più alta o più bassa."},
    {"A chain counts down with each card you pick, and frees its card at zero.",
     "La cadena baja con cada carta y la libera en cero.", "A corrente conta cada carta e solta a sua no zero.",
     "السلسلة تعد تنازليًا مع كل بطاقة وتحرر بطاقتها عند الصفر.",
     "La chaîne décompte à chaque carte et libère la sienne à zéro.", "鎖は一枚ごとに減り、0でカードが外れます。",
     "Eine Kette zählt mit jeder Karte herunter und gibt bei null frei.",
     "사슬은 카드를 가져갈 때마다 줄고, 0이 되면 풀려요.", "鎖鏈每拿一張牌就減一，歸零就會解開。",
     "ज़ंजीर हर कार्ड पर घटती है और शून्य पर कार्ड छोड़ देती है।",
     "Цепь убывает с каждой картой и отпускает на нуле.", "La catena scende a ogni carta e la libera a zero."},
    {"Kelp grows on the table: collect the kelp cards that the level asks for.",
     "Las algas crecen en la mesa: reúne las que pide el nivel.", "As algas crescem na mesa: junte as que o nível pede.",
     "الأعشاب البحرية تنمو على الطاولة: اجمع ما يطلبه المستوى.",
     "Le varech pousse sur la table : récoltez ce que demande le niveau.", "海藻のカードを、レベルの目標の数だけ集めよう。",
     "Seetang wächst auf dem Tisch: sammle, was das Level verlangt.", "테이블에 해초가 자라요. 레벨이 원하는 만큼 모으세요.",
     "海藻會在桌上生長：收集關卡要求的數量。", "मेज़ पर समुद्री घास उगती है: स्तर जितनी माँगे उतनी जुटाएँ।",
     "На столе растут водоросли: соберите, сколько просит уровень.",
     "Le alghe crescono sul tavolo: raccogli quelle richieste."},
    {"A leaf hides the card under it until the card above is gone.",
     "La hoja oculta la carta hasta que se va la de encima.", "A folha esconde a carta até sair a de cima.",
     "الورقة تخفي البطاقة حتى تذهب البطاقة التي فوقها.", "La feuille cache la carte tant que celle du dessus reste.",
     "葉っぱは上のカードがなくなるまで下のカードを隠します。",
     "Ein Blatt verdeckt die Karte, bis die obere weg ist.", "나뭇잎은 위 카드가 없어질 때까지 카드를 가려요.",
     "葉子會蓋住下面的牌，直到上面的牌被拿走。", "पत्ता नीचे के कार्ड को तब तक छिपाता है जब तक ऊपर का न हटे।",
     "Лист прячет карту, пока верхняя не уйдёт.", "La foglia nasconde la carta finché quella sopra non va via."},
    {"Blue cards are the goal of some levels: pick them all to win.",
     "Las cartas azules son la meta de algunos niveles.", "As cartas azuis são a meta de alguns níveis.",
     "البطاقات الزرقاء هدف بعض المستويات: التقطها كلها لتفوز.",
     "Les cartes bleues sont l'objectif de certains niveaux.", "青いカードを全部取るとクリアのレベルもあります。",
     "Blaue Karten sind das Ziel mancher Level: nimm alle.", "일부 레벨은 파란 카드를 모두 가져가야 이겨요.",
     "有些關卡要拿光所有藍色牌才能過關。", "कुछ स्तरों में सभी नीले कार्ड उठाकर जीतें।",
     "В некоторых уровнях нужно собрать все синие карты.", "In alcuni livelli devi prendere tutte le carte blu."},
    {"Gold cards bring the level's stars closer: pick as many as you can.",
     "Las cartas doradas acercan las estrellas del nivel.", "As cartas douradas aproximam as estrelas do nível.",
     "البطاقات الذهبية تقربك من نجوم المستوى.", "Les cartes dorées rapprochent les étoiles du niveau.",
     "金のカードを取るほど星に近づきます。", "Goldene Karten bringen dich den Sternen näher.",
     "황금 카드를 많이 가져갈수록 별에 가까워져요.", "金色牌能讓你更接近關卡的星星。",
     "सुनहरे कार्ड आपको स्तर के सितारों के करीब लाते हैं।", "Золотые карты приближают звёзды уровня.",
     "Le carte d'oro ti avvicinano alle stelle del livello."},
};

const std::string& InStoredLanguage(const LanguageTexts& texts) {
  return texts[LanguageIndex()];
}

}  // namespace tavik::OlderTexts
