/*
 * Supplies the pieces shared by the economy popups, built from Kit calls with fixed art and
 * colours.
 */
#include "scenes/economy/economy_kit.h"

namespace tavik::EconomyKit {

// Gives back two things: the button through the reference argument, and its empty caption as the
// result.
Text& AddPriceButton(Node& parent, Button*& button, Vec2 at, Vec2 size) {
  button = &Kit::AddButton(parent, "Buy", "", Kit::Tone::Green, at, size);
  return *button->node().GetInChildren<Text>();
}

Node& AddRays(Node& parent, Vec2 at, float size) {
  Image& rays = Kit::AddImage(parent, "Light", "ui/rays", at, {size, size});
  rays.color.a = 0.85f;
  // The rays may spread past their picture, so they must not catch clicks.
  rays.raycastTarget = false;
  return rays.node();
}

void AddTag(Node& parent, const std::string& text, Vec2 at, float angle) {
  Node& tag = Kit::AddImage(parent, "Tag", "shop/ribbon_tag", at, {150, 54}).node();
  tag.SetLocalAngles({0, 0, angle});
  Kit::AddHeading(tag, "Text", text, {0, 3}, {120, 36}, 26, Kit::Tone::Rose);
}

Image& AddDarkSheet(Node& node, float alpha) {
  return Kit::AddSheet(node, "Dark", Color{0.08f, 0.04f, 0.02f, alpha});
}

}  // namespace tavik::EconomyKit
