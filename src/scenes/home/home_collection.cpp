// The collection popup: the themes, the songs and the card backs, each on a tab.

#include "decor/collection/card_tap_page.h"
#include "decor/collection/collection_view.h"
#include "decor/collection/theme_tab_page.h"
#include "decor/music/sound_tab_page.h"
#include "economy/reward/video_request.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

constexpr Vec2 kWindowSize{660, 1060};
constexpr Vec2 kPageSize{600, 800};
// A page reaches from 330 down to -470 in the window. The tab strip covers 322 to 418, so the feet
// of the tabs overlap the page by 8 units.
constexpr float kPageY = -70;
constexpr Vec2 kThemeCell{180, 250};
constexpr Vec2 kSkinCell{180, 250};
constexpr Vec2 kSongCell{580, 120};
constexpr int kSkinCount = 6;
// The dot on the card tab's glyph that says a back can be bought with the coins in hand: rose in a white rim.
constexpr Vec2 kDotAt{-28, 26};
constexpr Vec2 kDotSize{28, 28};
constexpr Vec2 kDotFillSize{20, 20};
constexpr Color kDotColour = Rgb(0xe0344f);

// Makes a click call a member function. The element is held by reference and must outlive the
// clicks; `operation` is copied, since the parameter is gone once Bind returns.
template <class Element>
void Bind(Button& button, Element& element, void (Element::*operation)()) {
  button.onClick.Connect(&element, [&element, operation] { (element.*operation)(); });
}

// One column makes a plain column, more make a grid. Three cells of 180 with two gaps of 14 take
// 568 of the page's 600 units, so only 32 are left for wider cells or gaps.
Node& AddGrid(Node& page, Vec2 cell, int columns, float spacing) {
  Node& list = Kit::AddBox(page, "List", {}, kPageSize);
  auto& grid = list.Add<LayoutGroup>(columns == 1 ? LayoutGroup::Kind::Column : LayoutGroup::Kind::Grid);
  grid.cellSize = cell;
  grid.columns = columns;
  grid.spacing = Vec2(spacing);
  grid.childAlignment = ChildAlignment::Top;
  return list;
}

/// A lock layer of a theme: its caption and the button that acts on it.
Node& AddLockLayer(Node& lock, const std::string& name, const std::string& icon, Kit::Tone tone,
                   Ref<Text>& text, Button*& button) {
  // `text` and `button` are results as well: the caller passes the cell's own field for the
  // caption and a local pointer for the button, and both are filled here.
  Node& layer = Kit::AddBox(lock, name, {}, kThemeCell);
  text = Kit::AddLabel(layer, "Caption", "", {0, 10}, {160, 90}, 24);
  text->color = kWhite;
  button = &Kit::AddButton(layer, "Unlock", "", tone, {0, -80}, {130, 64});
  Kit::AddImage(button->node(), "Icon", icon, {0, 3}, {44, 44}).preserveAspect = true;
  // The layers of one lock share the same place and would cover each other if they were on
  // together, so each starts off.
  layer.SetActive(false);
  return layer;
}

// A theme's cell. The whole frame is a button that selects the theme, and the "coming soon" and
// lock sheets inside it both start off. The lock holds three layers, each with its own button:
// play, pay coins or watch a video. A layer shows only while the lock sheet around it is on as
// well.
void BuildThemeCell(Node& node) {
  node.SetSize(kThemeCell);
  auto& cell = node.Add<CollectionPageElement>();
  cell.video = node.Add<VideoRequest>();
  Image& frame = Kit::AddImage(node, "Frame", "ui/tile", {}, kThemeCell);
  frame.node().Add<Button>().onClick.Connect(&cell, [&cell] { cell.SellectTheme(); });
  cell.themeImgage = Kit::AddImage(frame.node(), "Picture", "themes/theme_0_mini", {0, 30}, {150, 160});
  cell.themeImgage->preserveAspect = true;
  // Two words of a longer name go on two lines.
  cell.themeDes = Kit::AddLabel(frame.node(), "Name", "", {0, -84}, {164, 56}, 24);

  Node& soon =
      Kit::AddSheet(frame.node(), "ComingSoon", Rgb(0x2b1a0e, 0.6f), {}, kThemeCell - Vec2(16)).node();
  Kit::AddHeading(soon, "Caption", "Coming soon", {0, 0}, {160, 50}, 26, Kit::Tone::Orange);
  soon.SetActive(false);
  cell.comingSoon = soon;

  Node& lock = Kit::AddSheet(frame.node(), "Lock", Rgb(0x2b1a0e, 0.62f), {}, kThemeCell - Vec2(16)).node();
  Kit::AddImage(lock, "Padlock", "ui/lock", {0, 80}, {60, 60}).preserveAspect = true;
  cell.lockObject = lock;
  Button* play = nullptr;
  Button* coin = nullptr;
  Button* ads = nullptr;
  cell.completedLv =
      AddLockLayer(lock, "Level", "ui/glyph_play", Kit::Tone::Green, cell.completeLvText, play);
  cell.buyWithCoin = AddLockLayer(lock, "Coins", "ui/coin", Kit::Tone::Orange, cell.buyWithCoinText, coin);
  cell.watchAds = AddLockLayer(lock, "Ads", "ui/video", Kit::Tone::Blue, cell.watchAdsText, ads);
  Bind(*play, cell, &CollectionPageElement::ClickPlay);
  Bind(*coin, cell, &CollectionPageElement::ClickBuyWithCoin);
  Bind(*ads, cell, &CollectionPageElement::ClickWatchAds);
  lock.SetActive(false);
}

// A card back's tile. Its two ways to unlock, coins and a video, stand one above the other on a
// single lock sheet, unlike a theme's separate layers. The tick and the hand start off, while the
// lock is left on.
void BuildSkinTile(Node& node) {
  node.SetSize(kSkinCell);
  auto& tile = node.Add<SkinCardElement>();
  tile.video = node.Add<VideoRequest>();
  Image& frame = Kit::AddImage(node, "Frame", "ui/tile", {}, kSkinCell);
  frame.node().Add<Button>().onClick.Connect(&tile, [&tile] { tile.SetSelect(); });
  tile.cardSkin = Kit::AddImage(frame.node(), "Back", "cards/back_0", {0, 10}, {130, 190});
  tile.cardSkin->preserveAspect = true;
  tile.selectedObject = Kit::AddImage(frame.node(), "Selected", "ui/tick", {60, 100}, {56, 56}).node();
  tile.selectedObject->SetActive(false);

  Node& lock = Kit::AddSheet(frame.node(), "Lock", Rgb(0x2b1a0e, 0.35f), {}, kSkinCell - Vec2(16)).node();
  Kit::AddImage(lock, "Padlock", "ui/lock", {0, 55}, {60, 60}).preserveAspect = true;
  tile.coinUnlock = Kit::AddButton(lock, "Coins", "500", Kit::Tone::Orange, {0, -25}, {140, 60});
  Kit::AddImage(tile.coinUnlock->node(), "Coin", "ui/coin", {-45, 3}, {36, 36}).preserveAspect = true;
  tile.adsUnlock = Kit::AddButton(lock, "Ads", "Free", Kit::Tone::Blue, {0, -92}, {140, 60});
  Kit::AddImage(tile.adsUnlock->node(), "Video", "ui/video", {-45, 3}, {36, 36}).preserveAspect = true;
  Bind(*tile.coinUnlock, tile, &SkinCardElement::CoinUnlock);
  Bind(*tile.adsUnlock, tile, &SkinCardElement::AdsUnlock);
  tile.LockObject = lock;

  Image& arrow = Kit::AddImage(node, "Arrow", "ui/hand", {40, 130}, {80, 90});
  // The hand overlaps the top of the frame; as a raycast target it would take taps meant for the
  // frame's button.
  arrow.raycastTarget = false;
  tile.arrow = arrow.node();
  tile.arrow->SetActive(false);
}

// A song's row. Its progress bar is two pictures on one spot: a track of 280 x 22 and a fill 4
// units smaller each way, so a 2-unit edge of the track shows around it. Progress is set through
// `fillAmount`, from 0 for empty, and not by resizing the picture.
void BuildSongCell(Node& node) {
  node.SetSize(kSongCell);
  auto& cell = node.Add<SoundCollectionElement>();
  Kit::AddImage(node, "Frame", "ui/inset", {}, kSongCell);
  cell.demoImg = Kit::AddImage(node, "Picture", "ui/glyph_music", {-235, 0}, {90, 90});
  cell.demoImg->preserveAspect = true;
  cell.nameSong = Kit::AddLabel(node, "Name", "", {-40, 22}, {280, 44}, 30);
  cell.nameSong->alignment = TextAlignment::Left;
  Kit::AddImage(node, "Track", "ui/bar_back", {-40, -22}, {280, 22});
  cell.fillImage = Kit::AddImage(node, "Fill", "ui/bar_fill", {-40, -22}, {276, 18});
  cell.fillImage->fill = Fill::Horizontal;
  cell.fillImage->fillAmount = 0;
  // The two times sit flush with the ends of the track, which runs from -180 to 100: their boxes
  // are 80 wide and centred at -140 and 60.
  cell.songduration = Kit::AddLabel(node, "Elapsed", "00:00", {-140, -48}, {80, 28}, 20);
  cell.songlenght = Kit::AddLabel(node, "Length", "00:00", {60, -48}, {80, 28}, 20);

  Button& play = Kit::AddRoundButton(node, "Play", "play", Kit::Tone::Green, {150, 0});
  play.node().SetLocalScale(0.75f);
  // The cell keeps the image of the glyph, not of the round button, beside the sprites for waiting
  // and playing. The lookup needs AddRoundButton to name that child "Glyph".
  cell.playbtn = play.node().Find("Glyph")->Get<Image>();
  cell.waiting = Sprites::Get("ui/glyph_play");
  cell.playing = Sprites::Get("ui/glyph_pause");
  Bind(play, cell, &SoundCollectionElement::PlayDemo);

  Image& like = Kit::AddImage(node, "Choose", "ui/heart", {235, 0}, {70, 70});
  like.preserveAspect = true;
  like.node().Add<Button>().onClick.Connect(&cell, [&cell] { cell.SellectSong(); });
  cell.likeImg = like;
  cell.likeNormal = Sprites::Get("ui/star_empty");
  cell.likeSelected = Sprites::Get("ui/heart");
}

// Tabs are 190 wide and stand 200 apart, which leaves 10 units between them. The image is the
// return value, for the page that holds the on and off sprites; the button comes back through the
// pointer, for the TabGroup.
Image& AddTab(Node& strip, const std::string& name, const std::string& glyph, float x, Button*& button) {
  Image& tab = Kit::AddImage(strip, name, "ui/tab_off", {x, 0}, {190, 96});
  Kit::AddImage(tab.node(), "Glyph", glyph, {-52, 2}, {48, 48}).preserveAspect = true;
  Kit::AddLabel(tab.node(), "Name", name, {22, 2}, {110, 40}, 26);
  button = &tab.node().Add<Button>();
  return tab;
}

Node& AddPage(Node& window, const std::string& name) {
  return Kit::AddBox(window, name, {0, kPageY}, kPageSize);
}

}  // namespace

void BuildCollectionPopup(Node& node) {
  // The popup starts fully transparent and stays unseen until this alpha is raised.
  node.Add<CanvasGroup>().alpha = 0;
  auto& popup = node.Add<CollectionView>();
  const Kit::Window window = Kit::AddWindow(node, "Collection", kWindowSize, {0, 20});
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.CloseInternal(); });

  const Sprite* on = Sprites::Get("ui/tab_on");
  const Sprite* off = Sprites::Get("ui/tab_off");
  Node& strip = Kit::AddBox(window.node, "Tabs", {0, 370}, {600, 96});
  Button* themesTab = nullptr;
  Button* musicTab = nullptr;
  Button* cardsTab = nullptr;

  Node& themesNode = AddPage(window.node, "Themes");
  auto& themes = themesNode.Add<ThemeTabPage>();
  themes.themeButton = AddTab(strip, "Themes", "ui/glyph_collection", -200, themesTab);
  themes.activeSprite = on;
  themes.deActiveSprite = off;
  themes.collectionElementPage = BuildThemeCell;
  themes.cellList = AddGrid(themesNode, kThemeCell, 3, 14);
  Instantiate(BuildThemeCell, themes.cellList.Get());  // the pattern, the list's first child
  themes.selected = Kit::AddImage(themesNode, "Selected", "ui/tick", {}, {56, 56}).node();
  themes.selected->SetActive(false);

  Node& musicNode = AddPage(window.node, "Music");
  auto& music = musicNode.Add<SoundTabPage>();
  music.soundButton = AddTab(strip, "Music", "ui/glyph_music", 0, musicTab);
  music.activeSprite = on;
  music.deActiveSprite = off;
  // The page gets the builder itself and, below, one cell already made with it. cellList has to be
  // set in between, as it is that cell's parent.
  music.collectionElementPage = BuildSongCell;
  music.cellList = AddGrid(musicNode, kSongCell, 1, 12);
  Instantiate(BuildSongCell, music.cellList.Get());

  Node& cardsNode = AddPage(window.node, "Cards");
  auto& cards = cardsNode.Add<CardTapPage>();
  cards.cardButton = AddTab(strip, "Cards", "cards/back_0", 200, cardsTab);
  // kDotAt is the top right corner of the tab's glyph, which AddTab centres at {-52, 2} with a
  // size of 48: 24 more each way gives {-28, 26}. The dot is a child of the tab, so cardButton
  // must be set before this line.
  Image& dot = Kit::AddImage(cards.cardButton->node(), "Dot", "ui/white_circle", kDotAt, kDotSize);
  dot.raycastTarget = false;
  Image& fill = Kit::AddImage(dot.node(), "Fill", "ui/white_circle", {}, kDotFillSize);
  fill.color = kDotColour;
  fill.raycastTarget = false;
  dot.node().Add<SkinDotNoti>();
  cards.activeSprite = on;
  cards.deActiveSprite = off;
  for (int k = 0; k < kSkinCount; ++k)
    cards.skinCard.push_back(Sprites::Get("cards/back_" + std::to_string(k)));
  cards.cardTemplate = BuildSkinTile;
  Node& tiles = AddGrid(cardsNode, kSkinCell, 3, 14);
  // Here the page is handed the pattern tile's component, not the list that holds it.
  cards.cardElement = Instantiate(BuildSkinTile, &tiles).Get<SkinCardElement>();

  auto& tabs = window.node.Add<TabGroup>();
  // Each entry pairs a tab's button with its page. The pointers are followed here, so all three
  // AddTab calls must have run before.
  tabs.tabInfos = {{*themesTab, themes}, {*musicTab, music}, {*cardsTab, cards}};
  popup.tabGroup = tabs;
}

}  // namespace tavik
