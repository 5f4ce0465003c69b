// The promotion of the maker's other games, which doubles as the quit dialog on the main screen.

#include "core/localization/language.h"
#include "economy/older/offer_texts.h"
#include "levelflow/older/older_texts.h"
#include "scenes/economy/older_offer_builders.h"
#include "scenes/levelflow/older_panel_kit.h"
#include "services/promotion/load_icon.h"
#include "services/promotion/panel_download.h"

namespace tavik {
namespace {

// The page component goes on the body's parent, while the window hangs under the body itself. The
// page is returned because the loader set up in BuildPromotionPanel needs it.
PanelMoreGame& BuildMoreGames(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "MoreGame");
  auto& page = body.Parent()->Add<PanelMoreGame>();
  const Kit::Window shown = Kit::AddWindow(body, "", {620, 760}, {0, 40});
  OlderPanelKit::Localize(shown.title, OlderTexts::kMoreGames);
  Node& window = shown.node;
  Kit::AddCloseButton(window).onClick.Connect(&page, [&page] { page.Exit(); });
  page.count = Kit::AddBadge(window, "0", {-250, 240});  // below the ribbon, above the first game
  for (int i = 0; i < PanelMoreGame::kShown; ++i) {
    // Tiles 0 to 2 stand in the upper row at x -180, 0 and 180. From tile 3 on the lower row is
    // used, centred for two tiles: 3 lands at -90 and 4 at 90. More tiles would run on to the
    // right and need a new centre.
    const Vec2 at = i < 3 ? Vec2{(i - 1) * 180.0f, 80} : Vec2{(i - 3.5f) * 180.0f, -150};
    Image& tile = Kit::AddImage(window, "Game" + std::to_string(i), "ui/tile", at, {160, 160});
    page.iconImage[i] = Kit::AddImage(tile.node(), "Icon", "ui/gift", {0, 4}, {130, 130});
    page.iconImage[i]->preserveAspect = true;
    // The caption is a child of the tag, so hiding this one node hides both.
    page.mark[i] = Kit::AddImage(tile.node(), "New", "ui/tag", {50, 62}, {90, 44}).node();
    OlderPanelKit::Localize(
        Kit::AddHeading(*page.mark[i], "Caption", "", {0, 2}, {80, 34}, 24, Kit::Tone::Rose),
        OfferTexts::kNew);
    tile.node().Add<Button>().onClick.Connect(&page, [&page, i] { page.DownLoad(i); });
  }
  return page;
}

}  // namespace

void BuildPromotionPanel(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Download");
  auto& download = body.Parent()->Add<PanelDownload>();
  const Kit::Window shown = Kit::AddWindow(body, "", {620, 980}, {0, 40});
  OlderPanelKit::Localize(shown.title, OlderTexts::kMoreGames);
  Node& window = shown.node;
  Kit::AddCloseButton(window).onClick.Connect(&download, [&download] { download.Exit(); });

  Node& frame = Kit::AddImage(window, "Frame", "ui/inset", {0, 60}, {540, 640}).node();
  Image& picture = Kit::AddImage(frame, "Picture", "ui/gift", {0, 0}, {520, 620});
  picture.preserveAspect = true;
  picture.raycastTarget = true;
  download.adImage = picture;
  // The picture comes first in adbutton and the Get button second. Neither gets a click handler
  // here, unlike Close, Cancel and Quit.
  download.adbutton.push_back(picture.node().Add<Button>());

  Button& get = OlderPanelKit::AddLanguageButton(window, "Get", OfferTexts::kGet, Kit::Tone::Green, {0, -320},
                                                 {260, 100});
  download.adbutton.push_back(get);
  Button& cancel = OlderPanelKit::AddLanguageButton(window, "Cancel", OfferTexts::kCancel, Kit::Tone::Blue,
                                                    {-150, -430}, {240, 90});
  cancel.onClick.Connect(&download, [&download] { download.Cancel(); });
  Button& quit = OlderPanelKit::AddLanguageButton(window, "Quit", OlderTexts::kQuitGame, Kit::Tone::Rose,
                                                  {150, -430}, {240, 90});
  quit.onClick.Connect(&download, [&download] { download.ExitButton(); });
  download.cancel = cancel.node();
  download.exit = quit.node();
  download.button = {get.node()};

  // The loader sits on the panel manager's node rather than in either panel, so it does not depend
  // on one of them being open. It needs both panels, which is why the second is built here.
  auto& loader = panelManager.Add<PromotionLoader>();
  loader.download = download;
  loader.moreGame = BuildMoreGames(panelManager);
}

void AddPromotionIcons(Node& levelCanvas) {
  Node& slot = Kit::AddImage(levelCanvas, "Promotion", "ui/round_cream", {-300, 440}, {110, 110}).node();
  auto& icon = slot.Add<LoadIcon>();
  icon.slot = slot;
  // The first image carries the game's picture; the slot and the red dot show only with it.
  icon.image.push_back(Kit::AddImage(slot, "Icon", "ui/gift", {0, 4}, {86, 86}));
  // The order counts: picture at 0, round slot at 1, red dot at 2.
  icon.image.push_back(slot.Get<Image>());
  icon.button = slot.Add<Button>();
  Image& dot = Kit::AddImage(slot, "Dot", "ui/badge", {38, 38}, {30, 28});
  icon.image.push_back(dot);
  icon.tip = dot.node();
  icon.tip->SetActive(false);

  // The lookup goes by path, so the map's bar must already be built. Without that button only the
  // count is left out; the promoted game's icon stands either way.
  if (Node* menu = levelCanvas.Find("Bar/Pause")) {
    auto& badge = menu->Add<MenuButton>();
    badge.countValue = Kit::AddBadge(*menu, "0", {34, -30});
    // AddBadge returns the text inside the badge. Its parent is the whole badge, so switching that
    // off hides number and backing together.
    badge.count = badge.countValue->node().Parent();
    badge.count->SetActive(false);
  }
}

}  // namespace tavik
