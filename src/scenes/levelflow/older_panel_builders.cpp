// The older panels of the card scene: the pre-level panel in its two looks, the pause, help, language,
// rating and skin panels, the reward boxes and the older lives shop.

#include <fmt/format.h>

#include "core/localization/language.h"
#include "core/panels/panel_type.h"
#include "core/store/data_manager.h"
#include "economy/older_lives/strength.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "levelflow/farm/farm_counters.h"
#include "levelflow/map/panel_box_bonus.h"
#include "levelflow/older/change_pos_by_language.h"
#include "levelflow/older/flag_order.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/older/panel_help.h"
#include "levelflow/older/panel_language.h"
#include "levelflow/older/panel_level.h"
#include "levelflow/older/panel_pause.h"
#include "levelflow/older/panel_rate.h"
#include "scenes/kit/kit.h"
#include "scenes/levelflow/hanging_window.h"
#include "scenes/levelflow/older_builders.h"
#include "scenes/levelflow/older_panel_kit.h"

namespace tavik {
namespace {

using Kit::Tone;
using namespace OlderTexts;

// The native names of the languages, in the flag order.
const std::array<std::string, 12> kNativeNames = {"English",  "Español",  "Português", "العربية",
                                                  "Français", "日本語",   "Deutsch",   "한국어",
                                                  "हिन्दी",    "繁體中文", "Русский",   "Italiano"};

// The flag of each language, in the flag order.
constexpr std::array<std::string_view, 12> kFlagArt = {
    "flags/english", "flags/spanish", "flags/portuguese", "flags/arabic",  "flags/french",  "flags/japanese",
    "flags/german",  "flags/korean",  "flags/hindi",      "flags/chinese", "flags/russian", "flags/italian"};

// The older order's index of each flag.
int OlderIndexOfFlag(int flag) {
  // The two orders are joined through the language itself: `kFlagOrder` says which language the
  // flag stands for, and the search finds where `kLanguageOrder` keeps it. A language that is not
  // found there falls back to index 0.
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kLanguageOrder[i] == kFlagOrder[flag]) return i;
  }
  return 0;
}

using OlderPanelKit::AddPanelBody;

// This form takes the name from the panel's type, and the using line above keeps the string form
// beside it for PanelRate and PanelLivesShop. Both return the body, while the builders put the
// panel's component on the body's parent.
Node& AddPanelBody(Node& panelManager, PanelType type) {
  return OlderPanelKit::AddPanelBody(panelManager, std::string(PanelTypeName(type)));
}

using OlderPanelKit::AddLanguageButton;
using OlderPanelKit::Localize;

// The pre-level panel.

/// The target's mark stands just before the target's text, whose length each language sets.
void AddTargetMark(Node& window) {
  // English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian.
  constexpr std::array<float, ChangePosByLanguage::kPlaces> kMarkX = {-150, -170, -130, -140, -180, -125,
                                                                      -130, -125, -125, -135, -135};
  // The mark starts at the first place in the table, and ChangePosByLanguage holds the others.
  // French has it at -180 and Japanese at -125, so the French mark stands 55 further left.
  Image& mark = Kit::AddImage(window, "TargetMark", "ui/star", {kMarkX[0], 72}, {46, 46});
  auto& place = mark.node().Add<ChangePosByLanguage>();
  // Only x differs between languages. The 72 repeats the height given to the image above, so the
  // two must be changed together.
  for (int i = 0; i < ChangePosByLanguage::kPlaces; ++i) place.pos[i] = {kMarkX[i], 72, 0};
}

// Both looks share the PanelLevel component and this layout; the hard one adds the tag and the
// skull and turns Play to rose. The title, the target and Play's caption are not passed to
// Localize as the tag's caption is: the panel holds references to them and can write them itself.
void BuildLevelPanel(Node& panelManager, PanelType type) {
  const bool hard = type == PanelType::HardLevel;
  Node& body = AddPanelBody(panelManager, type);
  auto& panel = body.Parent()->Add<PanelLevel>();
  const Kit::Window window = Kit::AddWindow(body, "Level 1", {620, 760}, {0, 40});
  panel.levelText = window.title;
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  if (hard) {
    Node& tag = Kit::AddImage(window.node, "Hard", "flow/button_hard", {0, 290}, {170, 54}).node();
    Localize(Kit::AddHeading(tag, "Caption", "Hard", {0, 2}, {150, 40}, 30, Tone::Rose), kHard);
    Kit::AddImage(window.node, "Skull", "play/difficulty_2", {-230, 250}, {70, 70}).preserveAspect = true;
  }

  constexpr Vec2 kStars[] = {{-110, 170}, {0, 195}, {110, 170}};
  constexpr float kStarSizes[] = {100, 130, 100};
  for (int n = 0; n < 3; ++n) {
    // The full star is a child of the hollow one, at the same size. Hiding the child therefore
    // uncovers the hollow star, and the row of three keeps its shape whatever was won.
    Node& hollow = Kit::AddImage(window.node, fmt::format("StarBack{}", n), "ui/star_empty", kStars[n],
                                 Vec2(kStarSizes[n]))
                       .node();
    panel.star[n] = Kit::AddImage(hollow, "Star", "ui/star", {}, Vec2(kStarSizes[n])).node();
  }
  panel.scoreText = Kit::AddLabel(window.node, "Target", "Target: 0", {0, 70}, {480, 50}, 36);
  AddTargetMark(window.node);

  Kit::AddImage(window.node, "Tray", "ui/inset", {0, -80}, {470, 190});
  // Both entries are the same tile, so a slot looks alike whichever of the two the panel picks.
  panel.toolSlotSprite = {Sprites::Get("ui/tile"), Sprites::Get("ui/tile")};
  for (int slot = 0; slot < 3; ++slot) {
    // Two numberings meet here: the kit is given 3, 4 and 5, while the panel's arrays and
    // `UseTool` count the same slots from 0 to 2. The slots stand at x -145, 0 and 145.
    const Kit::BoosterSlot parts =
        Kit::AddBoosterSlot(window.node, fmt::format("Slot{}", slot), slot + 3, {-145.0f + 145 * slot, -80});
    HeadStartBoosterView& view = parts.view;
    panel.toolImage[slot] = view.iconImage;
    panel.mark[slot] = view.tickButton->node();
    // The parent of the count's text is taken, not the text, so that the number and what it stands
    // on can be shown or hidden together.
    panel.count[slot] = *view.countText->node().Parent();
    panel.countText[slot] = view.countText;
    // Nothing is drawn in this box; it gives the panel a node to hold for `countSlot`.
    panel.countSlot[slot] = Kit::AddBox(parts.button.node(), "CountSlot", {}, {10, 10});
    panel.toolAdd[slot] = view.costObject;
    panel.lock[slot] = view.lockObject;
    panel.toolSlotImage[slot] = parts.button.node().Get<Image>();
    // `slot` is captured by value because the loop variable is gone by the time of a press; the
    // panel is captured by reference and has to outlive the button's use.
    parts.button.onClick.Connect(&panel, [&panel, slot] { panel.UseTool(slot); });
  }

  Button& play =
      Kit::AddButton(window.node, "Play", "Play", hard ? Tone::Rose : Tone::Green, {0, -260}, {320, 116});
  panel.playText = play.node().Find("Caption")->Get<Text>();
  play.onClick.Connect(&panel, [&panel] { panel.Play(); });
  panel.button = {play.node()};
}

// The pause panel.

constexpr float kPauseFloor = 64;  // from the lowest shown button to the window's bottom edge

// The row is returned without a button, so that the caller can make the whole row pressable and
// not just the switch. The two switch pictures share one place and both are left as created, so
// the panel that holds `on` and `off` settles which one shows.
Node& AddSwitchRow(Node& parent, const std::string& name, const std::string& glyph,
                   const LanguageTexts& caption, float y, Ref<Node>& on, Ref<Node>& off) {
  Node& row = Kit::AddBox(parent, name, {0, y}, {460, 90});
  Kit::AddImage(row, "Icon", "ui/round_cream", {-180, 0}, {80, 80});
  Kit::AddImage(row, "Glyph", "ui/glyph_" + glyph, {-180, 2}, {48, 48}).color = Kit::kBrown;
  Localize(Kit::AddLabel(row, "Caption", caption[0], {-30, 2}, {200, 50}, 34), caption);
  on = Kit::AddImage(row, "On", "ui/switch_on", {150, 0}).node();
  off = Kit::AddImage(row, "Off", "ui/switch_off", {150, 0}).node();
  return row;
}

/// The flag of the language in use, at the left of the language button, with the caption beside it.
void AddFlag(Button& language, PanelPause& panel) {
  // The caption makes room for the flag. It moves 36 to the right and loses 76 of its width, so
  // with a middle pivot its left edge goes in by 74 while its right edge shifts by just 2.
  constexpr float kFlagSize = 64;
  constexpr float kFlagX = -78;
  Node& caption = *language.node().Find("Caption");
  caption.SetLocalPosition(caption.LocalPosition() + Vec3(kFlagSize / 2 + 4, 0, 0));
  caption.SetSize(caption.Size() - Vec2(kFlagSize + 12, 0));
  // The first flag is a starting picture. The table filled below has the same order as `kFlagArt`,
  // so an index into `languageSprite` is a place in the flag order and not in the older language
  // order.
  panel.languageImag =
      Kit::AddImage(language.node(), "Flag", std::string(kFlagArt[0]), {kFlagX, 4}, Vec2(kFlagSize));
  for (std::size_t flag = 0; flag < kFlagArt.size(); ++flag) {
    panel.languageSprite[flag] = Sprites::Get(kFlagArt[flag]);
  }
}

/// The tag on a way out's upper corner, which names the screen that the button leaves. It stands at the
/// corner where the language's lines begin.
Node& AddWayTag(Button& way, const std::string& name, const LanguageTexts& texts) {
  // On a button 100 high the top edge is at 46 + 4, and the tag spans 25 to 67, so it rises 17
  // above the button. The column's top padding in `AddWays` has to stay larger than that, or the
  // first tag would reach up into Resume.
  constexpr Vec3 kTagAt{-118, 46, 0};  // its middle, from the button's middle: half over the top edge
  constexpr Vec2 kTagSize{150, 42};
  constexpr int kArabic = 3;  // in the older language order
  Node& tag = Kit::AddImage(way.node(), name, "ui/pill", {kTagAt.x, kTagAt.y}, kTagSize).node();
  Localize(Kit::AddLabel(tag, "Caption", texts[0], {0, 1}, kTagSize - Vec2(24, 10), 24), texts);
  auto& place = tag.Add<ChangePosByLanguage>();
  // The fill comes first because it writes every place; the Arabic one is then mirrored to x 118,
  // since its lines begin at the right.
  place.pos.fill(kTagAt);
  place.pos[kArabic] = {-kTagAt.x, kTagAt.y, 0};
  return tag;
}

/// A column under Resume that closes up around what it shows.
Node& AddWays(Node& window) {
  // Resume's middle is at -50 and its height is 104, so its bottom edge is at -50 - 52 = -102.
  // Moving or resizing Resume means changing this value too.
  constexpr float kTop = -102;  // Resume's bottom edge
  constexpr float kSpacing = 16;
  constexpr float kRoomForTag = 30;  // the first way's tag stands over its top edge
  Node& ways = Kit::AddBox(window, "Ways", {0, kTop}, {400, 0});
  // With the pivot on the top edge the column grows downwards from Resume as its height is fitted.
  // One way out 100 high and the more-games button of 84 give 30 + 100 + 16 + 84 = 230. The box
  // starts with no height, so moving the pivot shifts nothing.
  ways.SetPivot({0.5f, 1});
  auto& column = ways.Add<LayoutGroup>(LayoutGroup::Kind::Column);
  column.spacing = {0, kSpacing};
  column.padding.top = kRoomForTag;
  column.childAlignment = ChildAlignment::Top;
  column.fitHeight = true;
  return ways;
}

// The window's 900 is just its height while it is being built, and the places below are measured
// from its middle. Hanging it is the last step because that anchors the children present at that
// moment; a child added afterwards would keep its own anchor and could shift as the height
// changes.
void BuildPause(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::Pause);
  auto& panel = body.Parent()->Add<PanelPause>();
  const Kit::Window window = Kit::AddWindow(body, "Paused", {620, 900}, {0, 40});
  Localize(window.title, kPaused);
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Resume(); });

  Node& sound = AddSwitchRow(window.node, "Sound", "sound", kSound, 290, panel.soundOn, panel.soundOff);
  // The On picture doubles as the switch's state: if it is active, the press asks for false,
  // otherwise for true. The panel therefore has to keep the picture in step with the setting, or a
  // press would ask for the state already in force. Music works the same way.
  sound.Add<Button>().onClick.Connect(&panel,
                                      [&panel] { panel.ChangeSoundVolume(!panel.soundOn->IsActive()); });
  Node& music = AddSwitchRow(window.node, "Music", "music", kMusic, 190, panel.musicOn, panel.musicOff);
  music.Add<Button>().onClick.Connect(&panel,
                                      [&panel] { panel.ChangeMusicVolume(!panel.musicOn->IsActive()); });

  Button& help = AddLanguageButton(window.node, "Help", kHelp, Tone::Blue, {-135, 70}, {250, 96});
  help.onClick.Connect(&panel, [&panel] { panel.HelpHints(); });
  Button& language = AddLanguageButton(window.node, "Language", kLanguage, Tone::Blue, {135, 70}, {250, 96});
  language.onClick.Connect(&panel, [&panel] { panel.Language(); });
  AddFlag(language, panel);

  Button& resume = Kit::AddButton(window.node, "Resume", "", Tone::Green, {0, -50}, {400, 104});
  resume.onClick.Connect(&panel, [&panel] { panel.Resume(); });
  panel.buttonResume = resume.node();
  Text& resumeCaption = *resume.node().Find("Caption")->Get<Text>();
  Localize(resumeCaption, kResume);

  // Under Resume, the way out of the screen shown, then more games: each is there or not. The way out
  // wears a tag that names the screen it leaves.
  Node& ways = AddWays(window.node);
  // The buttons in the column are given no place of their own, since the layout group sets it.
  // Each of the three ways out gets its own tag, and the panel holds button and tag separately.
  Button& home = AddLanguageButton(ways, "MainMenu", kHome, Tone::Orange, {}, {400, 100});
  home.onClick.Connect(&panel, [&panel] { panel.MainMenu(); });
  panel.buttonMainMenu = home.node();
  panel.backToMap = AddWayTag(home, "BackToMap", kBackToMap);
  Button& quitLevel = AddLanguageButton(ways, "QuitLevel", kQuitLevel, Tone::Rose, {}, {400, 100});
  quitLevel.onClick.Connect(&panel, [&panel] { panel.QiutLevel(); });
  panel.buttonQiutLevel = quitLevel.node();
  panel.backToGame = AddWayTag(quitLevel, "BackToGame", kBackToGame);
  Button& quitGame = AddLanguageButton(ways, "QuitGame", kQuitGame, Tone::Rose, {}, {400, 100});
  quitGame.onClick.Connect(&panel, [&panel] { panel.QiutGame(); });
  panel.buttonQiutGame = quitGame.node();
  panel.backToMain = AddWayTag(quitGame, "BackToMain", kBackToMain);

  Button& more = AddLanguageButton(ways, "MoreGame", kMoreGames, Tone::Blue, {}, {300, 84});
  more.onClick.Connect(&panel, [&panel] { panel.MoreGame(); });
  panel.buttonMoreGame = more.node();
  // The badge helper returns the text, so the badge itself is reached as the text's parent.
  // Holding both lets the panel change the number and hide the whole badge.
  panel.moreGameText = Kit::AddBadge(more.node(), "0", {140, 34});
  panel.moreGameGo = *panel.moreGameText->node().Parent();

  Node& ad = Kit::AddImage(ways, "HouseAd", "ui/inset", {}, {240, 120}).node();
  panel.AdGo = ad;
  panel.adImage = Kit::AddImage(ad, "Picture", "ui/inset", {}, {220, 100});
  ad.Add<Button>().onClick.Connect(&panel, [&panel] { panel.OpenAD(); });
  // The picture starts hidden, so the column leaves no room for it until `AdGo` is made active.
  ad.SetActive(false);

  // The column stands in this list as one entry, so its buttons are not listed one by one and
  // whatever is done to `ways` applies to all of them together.
  panel.button = {sound, music, help.node(), language.node(), resume.node(), ways};

  // The ways out and the more-games button come and go with the screen and the levels won.
  HangingWindow::Hang(window.node, kPauseFloor);
}

// The help pages.

/// A card of the game as it lies on the table: front, face and mark.
Node& AddCard(Node& parent, const std::string& name, Vec2 at, const std::string& front,
              const std::string& face, const std::string& mark = {}, float angle = 0) {
  // Face and mark are children of the front, so the scale and the tilt set here carry over to
  // them. The mark is added after the face so as to lie over it. An empty name leaves that layer
  // out, which is how the skin page shows bare card backs.
  Node& card = Kit::AddImage(parent, name, "cards/" + front, at).node();
  card.SetLocalScale(1.45f);
  card.SetLocalAngles({0, 0, angle});
  if (!face.empty()) Kit::AddImage(card, "Face", "cards/" + face);
  if (!mark.empty()) Kit::AddImage(card, "Mark", "cards/" + mark);
  return card;
}

// The names lack the "cards/" prefix, which `AddCard` puts in front. An empty mark means a plain
// card.
struct HelpCard {
  std::string front;
  std::string face;
  std::string mark;
};

// The cards that each page shows, in the order of the pages' texts.
const std::vector<HelpCard> kHelpCards[kHelpPageCount] = {
    {{"front_0", "face_joker", ""}, {"front_0", "face_10", ""}},
    {{"front_0", "face_4", "bandage"}},
    {{"front_0", "face_16", "key_1"}, {"front_0", "face_30", "lock_1"}},
    {{"front_0", "face_2", "moss_0"}, {"front_0", "face_21", "vine_0"}},
    {{"front_0", "face_7", "updown_0"}, {"front_0", "face_33", "updown_1"}},
    {{"front_0", "face_11", "chain_3"}},
    {{"front_0", "face_22", "kelp_4"}},
    {{"front_0", "face_35", "leaf_0"}},
    {{"front_blue", "face_18", ""}},
    {{"front_gold", "face_12", ""}},
};

void BuildHelp(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::Help);
  auto& panel = body.Parent()->Add<PanelHelp>();
  const Kit::Window window = Kit::AddWindow(body, "Special Cards", {640, 820}, {0, 40});
  Localize(window.title, kHelpTitle);
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  // All the pages and all their texts are built at once in the same two places, so the panel must
  // show one pair at a time. `tipPicture` and `text` are filled in the same pass, which keeps a
  // page and its words at the same index. A page without an entry in `kHelpCards` would have an
  // empty list and show just the glow.
  for (int p = 0; p < kHelpPageCount; ++p) {
    Node& page = Kit::AddBox(window.node, fmt::format("Page{}", p), {0, 110}, {520, 330});
    Kit::AddImage(page, "Glow", "ui/glow", {}, {420, 330}).color.a = 0.7f;
    const std::vector<HelpCard>& cards = kHelpCards[p];
    for (std::size_t c = 0; c < cards.size(); ++c) {
      // A single card stands upright in the middle, while a pair stands at -95 and 95 and leans in
      // opposite ways. The layout knows no more than two: a third card would take the second one's
      // place and angle.
      const float x = cards.size() == 1 ? 0 : (c == 0 ? -95.0f : 95.0f);
      const float angle = cards.size() == 1 ? 0 : (c == 0 ? 6.0f : -6.0f);
      AddCard(page, fmt::format("Card{}", c), {x, 0}, cards[c].front, cards[c].face, cards[c].mark, angle);
    }
    panel.tipPicture.push_back(page);

    Text& line =
        Kit::AddLabel(window.node, fmt::format("Text{}", p), kHelpPages[p][0], {0, -150}, {520, 150}, 34);
    Localize(line, kHelpPages[p]);
    panel.text.push_back(line.node());
  }

  Button& last = Kit::AddRoundButton(window.node, "Last", "back", Tone::Blue, {-190, -300});
  last.onClick.Connect(&panel, [&panel] { panel.Last(); });
  panel.lastButton = last.node();
  Button& next = Kit::AddRoundButton(window.node, "Next", "next", Tone::Blue, {190, -300});
  next.onClick.Connect(&panel, [&panel] { panel.Next(); });
  panel.nextButton = next.node();
  panel.button = {last.node(), next.node()};
}

// The language chooser.

void BuildLanguage(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::Language);
  auto& panel = body.Parent()->Add<PanelLanguage>();
  const Kit::Window window = Kit::AddWindow(body, "Language", {640, 880}, {0, 40});
  Localize(window.title, kLanguage);
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  // The flags fill two columns row by row: flag 0 is at (-144, 250), flag 1 at (144, 250) and flag
  // 11 at (144, -210). The last row's tiles end at -252, and the Done button begins at -278, so
  // another row would not fit.
  for (int flag = 0; flag < 12; ++flag) {
    const int column = flag % 2;
    const int row = flag / 2;
    const Vec2 at{-144.0f + 288 * static_cast<float>(column), 250 - 92.0f * static_cast<float>(row)};
    Image& tile = Kit::AddImage(window.node, fmt::format("Flag{}", flag), "ui/tile", at, {276, 84});
    Kit::AddImage(tile.node(), "Picture", std::string(kFlagArt[flag]), {-98, 1}, {62, 62});
    Text& name = Kit::AddLabel(tile.node(), "Name", kNativeNames[flag], {12, 2}, {140, 50}, 30);
    // The names follow the flag order but the fonts follow the older language order, so the index
    // is translated first. Using `flag` directly could give a name the font of another language,
    // which may lack its letters.
    name.font = Language::DefaultFonts()[OlderIndexOfFlag(flag)];
    panel.mark[flag] = Kit::AddImage(tile.node(), "Tick", "ui/tick", {110, 0}, {46, 46}).node();
    // `Change` is given the place in the flag order, the same index that `mark` uses for the
    // ticks.
    tile.node().Add<Button>().onClick.Connect(&panel, [&panel, flag] { panel.Change(flag); });
  }
  Button& done = AddLanguageButton(window.node, "Done", kDone, Tone::Green, {0, -330}, {300, 104});
  done.onClick.Connect(&panel, [&panel] { panel.Done(); });
  panel.button = {done.node()};
}

// The rating prompt and the skin page, which no screen opens.

void BuildRate(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, "PanelRate");
  auto& panel = body.Parent()->Add<PanelRate>();
  const Kit::Window window = Kit::AddWindow(body, "Enjoying it?", {600, 560}, {0, 40});
  Localize(window.title, kRateTitle);
  Button& close = Kit::AddCloseButton(window.node);
  close.onClick.Connect(&panel, [&panel] { panel.Exit(); });
  panel.exitButton = close.node();

  Kit::AddImage(window.node, "Heart", "ui/heart", {0, 110}, {120, 110}).preserveAspect = true;
  Localize(Kit::AddLabel(window.node, "Line", kRateLine[0], {0, 0}, {500, 80}, 32), kRateLine);
  std::vector<Ref<Node>> stars;
  for (int s = 0; s < 5; ++s) {
    Image& star =
        Kit::AddImage(window.node, fmt::format("Star{}", s), "ui/star", {-200.0f + 100 * s, -130}, {88, 88});
    // Stars 0 to 3 share one handler and the last, star 4, has its own, so the panel learns
    // whether the rating was full but not which of the lower stars was pressed.
    star.node().Add<Button>().onClick.Connect(&panel,
                                              [&panel, s] { s < 4 ? panel.Star1_4() : panel.Star5(); });
    stars.emplace_back(star.node());
  }
  panel.button = stars;
}

void BuildSkin(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::Skin);
  auto& panel = body.Parent()->Add<PanelSkin>();
  const Kit::Window window = Kit::AddWindow(body, "Card Backs", {600, 560}, {0, 40});
  Localize(window.title, kSkins);
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Exit(); });
  // The three backs stand at -150, 0 and 150 with tilts of 8, 0 and -8, like a small fan. They
  // carry no buttons: this page shows the backs and offers no choice.
  for (int b = 0; b < 3; ++b) {
    AddCard(window.node, fmt::format("Back{}", b), {-150.0f + 150 * b, 60}, fmt::format("back_{}", b), "", "",
            b == 1 ? 0.0f : (b == 0 ? 8.0f : -8.0f));
  }
  Localize(Kit::AddLabel(window.node, "Line", kSkinsLine[0], {0, -150}, {500, 80}, 32), kSkinsLine);
}

// The reward boxes.

void BuildBoxChooser(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, PanelType::BoxBonus);
  auto& panel = body.Parent()->Add<PanelBoxBonus>();
  Localize(Kit::AddRibbon(body, "Reward Box", {0, 300}, 520), kBoxTitle);
  Localize(Kit::AddHeading(body, "Line", kBoxLine[0], {0, 200}, {560, 60}, 40, Tone::Orange), kBoxLine);
  Node& row = Kit::AddBox(body, "Boxes", {0, -20}, {600, 240});
  // All the rays are added before the first box so that they lie behind every box. In a single
  // loop the second box's rays, 320 wide, could cover the first box. Rays and boxes are all
  // created in the middle of the row, and spreading them out is left to the panel.
  for (int i = 0; i < 3; ++i) {
    panel.light[i] = Kit::AddImage(row, fmt::format("Light{}", i), "ui/rays", {}, {320, 320}).node();
  }
  for (int i = 0; i < 3; ++i) {
    Image& box = Kit::AddImage(row, fmt::format("Box{}", i), "map/box_closed", {}, {150, 145});
    panel.box[i] = box;
    box.node().Add<Button>().onClick.Connect(&panel, [&panel, i] { panel.OpenBonus(i); });
  }
}

// The farm button must come from `BuildLevelMap`, because the panel takes the FeedIcon component
// from it. The two callables below capture nothing, so the panel can keep them and call them long
// after this function has returned.
void BuildBoxReward(Node& panelManager, Node& farmButton, Node& coinCounter) {
  Node& body = AddPanelBody(panelManager, PanelType::BoxBonusPanel);
  auto& panel = body.Parent()->Add<PanelBoxBonusPanel>();
  Localize(Kit::AddRibbon(body, "You got", {0, 330}, 480), kReward);
  Kit::AddImage(body, "Chest", "map/box_open", {0, -20}, {200, 194});
  panel.goldTemplate = [](Node& coin) {
    coin.name = "Coin";
    coin.SetSize({56, 56});
    coin.Add<Image>(Sprites::Get("ui/coin"));
  };
  panel.goldAddEffect = [](Node& effect) {
    effect.name = "CoinGain";
    effect.SetSize({120, 120});
    Image& glow = effect.Add<Image>(Sprites::Get("ui/glow"));
    glow.color.a = 0.9f;
    // The growth and the fade have the same length, so the glow reaches its full size just as it
    // vanishes.
    TweenScale(effect, 1.4f, 0.5f);
    TweenFade(glow, 0, 0.5f);
  };
  panel.goldPos = coinCounter;
  panel.feedIcon = farmButton.Get<FeedIcon>();

  constexpr const char* kTiles[] = {"ui/tool_0", "ui/tool_1", "ui/tool_2", "map/chick"};
  // The tiles keep the order of a map box's content after its first entry, the coins: three tools,
  // then the chick. So tile 3 goes with entry 4, and coins have no tile here. All four are created
  // in one place, and setting them apart is left to the panel.
  for (int t = 0; t < 4; ++t) {
    Image& tile = Kit::AddImage(body, fmt::format("Tile{}", t), "ui/tile", {}, {220, 220});
    Kit::AddImage(tile.node(), "Picture", kTiles[t], {0, 10}, {170, 170}).preserveAspect = true;
    panel.count[t] = Kit::AddHeading(tile.node(), "Count", "x1", {0, -96}, {200, 70}, 60, Tone::Orange);
    panel.bonusGo[t] = tile.node();
  }
}

// The older lives shop.

Button& AddPriceButton(Node& parent, const std::string& name, const LanguageTexts& caption, int price,
                       Vec2 at) {
  // The button's own caption is empty and three children stand side by side in its 460: the words
  // from -205 to 85, the coin from 98 to 142 and the price from 145 to 215. The price is just
  // written here; the handler that the caller connects does the buying.
  Button& button = Kit::AddButton(parent, name, "", Tone::Orange, at, {460, 100});
  Localize(Kit::AddHeading(button.node(), "What", caption[0], {-60, 4}, {290, 50}, 32, Tone::Orange),
           caption);
  Kit::AddImage(button.node(), "Coin", "ui/coin", {120, 4}, {44, 44});
  Kit::AddHeading(button.node(), "Price", std::to_string(price), {180, 4}, {70, 50}, 34, Tone::Orange);
  return button;
}

void BuildLivesShop(Node& panelManager) {
  Node& body = AddPanelBody(panelManager, "PanelLivesShop");
  auto& panel = body.Parent()->Add<PanelLivesShop>();
  const Kit::Window window = Kit::AddWindow(body, "Lives", {620, 820}, {0, 40});
  Localize(window.title, kLives);
  Kit::AddCloseButton(window.node).onClick.Connect(&panel, [&panel] { panel.Exit(); });

  Image& heart = Kit::AddImage(window.node, "Heart", "ui/heart", {0, 210}, {150, 138});
  heart.preserveAspect = true;
  // While unlimited lives last, the heart counts their day down. The count sits on the heart, which
  // starts it again each time the shop shows.
  auto& unlimited = heart.node().Add<ShowUnlimitedTime>();
  unlimited.time = Kit::AddHeading(heart.node(), "Unlimited", "", {0, 6}, {140, 40}, 28, Tone::Rose);
  // The count starts hidden, so the heart is plain unless unlimited lives are running.
  unlimited.time->node().SetActive(false);
  panel.timerText = Kit::AddLabel(window.node, "Timer", "", {0, 110}, {400, 50}, 34);
  // The full notice takes the same place as the timer above, so the panel has to show one or the
  // other.
  Node& full = Kit::AddLabel(window.node, "Full", kFull[0], {0, 110}, {400, 50}, 34).node();
  Localize(*full.Get<Text>(), kFull);
  panel.full = full;

  Button& refill = Kit::AddButton(window.node, "Refill", "", Tone::Green, {0, 10}, {460, 100});
  // The refill button has two faces in one place: the words with a coin and a price, and the words
  // alone, centred and wider. Both sit on the same button and lead to the same `Buy`, so the panel
  // should show one of them at a time.
  Node& priced = Kit::AddBox(refill.node(), "Price", {}, {460, 100});
  Localize(Kit::AddHeading(priced, "What", kRefill[0], {-60, 4}, {290, 50}, 34, Tone::Green), kRefill);
  Kit::AddImage(priced, "Coin", "ui/coin", {120, 4}, {44, 44});
  Kit::AddHeading(priced, "Cost", std::to_string(DataManager::strengthPrice), {180, 4}, {70, 50}, 34,
                  Tone::Green);
  Node& free = Kit::AddBox(refill.node(), "Free", {}, {460, 100});
  Localize(Kit::AddHeading(free, "What", kRefill[0], {0, 4}, {400, 50}, 34, Tone::Green), kRefill);
  panel.price = priced;
  panel.free = free;
  refill.onClick.Connect(&panel, [&panel] { panel.Buy(); });

  // The labels read their prices from the panel's own constants, so a changed constant shows on
  // the button without an edit here.
  AddPriceButton(window.node, "Unlimited", kUnlimited, PanelLivesShop::kUnlimitedPrice, {0, -110})
      .onClick.Connect(&panel, [&panel] { panel.BuyUnLimitLife(); });
  AddPriceButton(window.node, "MaxLife", kMoreLives, PanelLivesShop::kMaxLifePrice, {0, -225})
      .onClick.Connect(&panel, [&panel] { panel.ButAddMaxStrength(); });
  AddLanguageButton(window.node, "Share", kShare, Tone::Blue, {0, -330}, {260, 90})
      .onClick.Connect(&panel, [&panel] { panel.Share(); });
}

}  // namespace

void BuildOlderPanels(Node& panelManager, Node& farmButton) {
  BuildLevelPanel(panelManager, PanelType::Level);
  BuildLevelPanel(panelManager, PanelType::HardLevel);
  BuildPause(panelManager);
  BuildHelp(panelManager);
  BuildLanguage(panelManager);
  BuildRate(panelManager);
  BuildSkin(panelManager);
  BuildBoxChooser(panelManager);
  // The farm button hangs in the same canvas as the bar, so the coin counter is found from its
  // parent by the names that the map's builder gave. This needs the map to be built first. If the
  // counter is not found, the farm button serves as the coins' place instead.
  Node* coins = farmButton.Parent()->Find("Bar/Coins");
  BuildBoxReward(panelManager, farmButton, coins ? *coins : farmButton);
  BuildLivesShop(panelManager);
}

}  // namespace tavik
