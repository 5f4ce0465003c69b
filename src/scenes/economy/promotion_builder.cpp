// The promotion of the maker's other games, which doubles as the quit dialog on the main screen.

#include "core/localization/language.h"
#include "levelflow/older/older_texts.h"
#include "scenes/economy/older_offer_builders.h"
#include "scenes/levelflow/older_panel_kit.h"
#include "services/promotion/panel_download.h"

namespace tavik {

void BuildPromotionPanel(Node& panelManager) {
  Node& body = OlderPanelKit::AddPanelBody(panelManager, "Download");
  auto& download = body.Parent()->Add<PanelDownload>();
  Node& window = Kit::AddWindow(body, "More Games", {620, 980}, {0, 40}).node;
  Kit::AddCloseButton(window).onClick.Connect(&download, [&download] { download.Exit(); });

  Node& frame = Kit::AddImage(window, "Frame", "ui/inset", {0, 60}, {540, 640}).node();
  Image& picture = Kit::AddImage(frame, "Picture", "ui/gift", {0, 0}, {520, 620});
  picture.preserveAspect = true;
  picture.raycastTarget = true;
  download.adImage = picture;
  download.adbutton.push_back(picture.node().Add<Button>());

  Button& get = Kit::AddButton(window, "Get", "Get", Kit::Tone::Green, {0, -320}, {260, 100});
  download.adbutton.push_back(get);
  Button& cancel = Kit::AddButton(window, "Cancel", "Cancel", Kit::Tone::Blue, {-150, -430}, {240, 90});
  cancel.onClick.Connect(&download, [&download] { download.Cancel(); });
  Button& quit = Kit::AddButton(window, "Quit", "Quit", Kit::Tone::Rose, {150, -430}, {240, 90});
  quit.onClick.Connect(&download, [&download] { download.ExitButton(); });
  download.cancel = cancel.node();
  download.exit = quit.node();
  download.button = {get.node()};

  panelManager.Add<PromotionLoader>().download = download;
}

}  // namespace tavik
