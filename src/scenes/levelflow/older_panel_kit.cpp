#include "scenes/levelflow/older_panel_kit.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tavik::OlderPanelKit {
namespace {

constexpr Color kShade{0.12f, 0.06f, 0.02f, 0.8f};

}  // namespace

Node& AddPanelBody(Node& panelManager, const std::string& name) {
  Node& node = panelManager.AddChild(name);
  node.SetActive(false);
  node.SetSize(kScreenSize);
  node.Add<CanvasGroup>();
  // The shade lies on the panel's own node, under the body that grows in and shrinks away, so that it
  // covers the screen and takes its taps from the first frame to the last.
  Image& shade = node.Add<Image>();
  shade.color = kShade;
  shade.raycastTarget = true;
  return Kit::AddBox(node, "Body", {0, 0}, kScreenSize);
}

Button& AddLanguageButton(Node& parent, const std::string& name, const LanguageTexts& caption, Kit::Tone tone,
                          Vec2 at, Vec2 size) {
  Button& button = Kit::AddButton(parent, name, caption[0], tone, at, size);
  Localize(*button.node().Find("Caption")->Get<Text>(), caption);
  return button;
}

Text& AddPriceButton(Node& parent, const std::string& name, const std::string& icon, Kit::Tone tone, Vec2 at,
                     Button*& button, Vec2 size) {
  button = &Kit::AddButton(parent, name, "", tone, at, size);
  Node& face = button->node();
  Kit::AddImage(face, "Icon", icon, {-size.x / 2 + 56, 4}, {52, 52}).preserveAspect = true;
  return Kit::AddHeading(face, "Price", "0", {26, 4}, {size.x - 110, 60}, 42, tone);
}

}  // namespace tavik::OlderPanelKit
