/*
 * Builds interface pieces in layers: a placed box gets an image, a flat sheet or a text, and
 * headings, buttons, badges, windows and booster slots are put together from those. The functions
 * hand back references to what they added to the scene tree, often the innermost piece, so callers
 * climb to the picture around a text through its node's parent. Tones pass through one table that
 * gives both the sprite name and the outline colour.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "core/localization/language.h"
#include "engine/render/sprite.h"

namespace tavik::Kit {
namespace {

struct ToneLook {
  std::string name;
  Color edge;
};

// The rows must stand in the order of `Tone`, whose integer value is the index: `Tone::Orange` is
// 2 and picks the third row. The name completes sprite paths, as in "ui/button_orange" and
// "ui/round_orange", so a new tone needs a row here and its sprites.
ToneLook LookOf(Tone tone) {
  const ToneLook looks[] = {{"green", Rgb(0x2a7a24)},
                            {"rose", Rgb(0xa02840)},
                            {"orange", Rgb(0xb0600a)},
                            {"blue", Rgb(0x1b5fa0)},
                            {"grey", Rgb(0x6b6258)}};
  return looks[static_cast<int>(tone)];
}

// A button's face lies a little above its middle, because of the lip below it.
constexpr Vec2 kFaceCenter{0, 4};

}  // namespace

Color EdgeOf(Tone tone) {
  return LookOf(tone).edge;
}

Camera& AddCamera(Node& parent, const std::string& name, float halfHeight, int depth) {
  Camera& camera = parent.AddChild(name).Add<Camera>();
  camera.halfHeight = halfHeight;
  camera.depth = depth;
  return camera;
}

Node& AddCanvas(Node& parent, const std::string& name, Camera& camera, Sorting sorting) {
  Canvas& canvas = parent.AddChild(name).Add<Canvas>();
  canvas.sorting = sorting;
  canvas.SetCamera(camera);
  return canvas.node();
}

Node& AddBox(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
  Node& box = parent.AddChild(name);
  box.SetSize(size);
  box.SetAnchoredPosition(at);
  return box;
}

Image& AddImage(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
  Image& image = AddBox(parent, name, at, size).Add<Image>(Sprites::Get(sprite));
  // An exact zero size stands for none given; {120, 0} would count as a size and be kept.
  if (size == Vec2(0)) image.SetNativeSize();
  return image;
}

Image& AddSheet(Node& parent, const std::string& name, Color color, Vec2 at, Vec2 size) {
  Image& sheet = AddBox(parent, name, at, size).Add<Image>();
  sheet.color = color;
  sheet.raycastTarget = true;
  return sheet;
}

Text& AddLabel(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
               float fontSize) {
  Text& label = AddBox(parent, name, at, size).Add<Text>(text);
  label.color = kBrown;
  label.fontSize = fontSize;
  label.wrap = true;
  label.shrinkToFit = true;
  // Shrinking stops at 22, or at the asked size if that is smaller: 34 may go down to 22, while 18
  // stays 18.
  label.minFontSize = std::min(fontSize, 22.0f);
  return label;
}

Text& Localize(Text& label, const LanguageTexts& texts, const std::string& suffix) {
  auto& language = label.node().Add<Language>();
  language.textValue = texts;
  language.textFont = Language::DefaultFonts();
  language.s = suffix;
  label.SetText(texts[0] + suffix);
  return label;
}

Text& AddLanguageLabel(Node& parent, const std::string& name, const LanguageTexts& texts, Vec2 at, Vec2 size,
                       float fontSize, const std::string& suffix) {
  return Localize(AddLabel(parent, name, texts[0] + suffix, at, size, fontSize), texts, suffix);
}

// Starts as a label and overrides its look. Shrinking stays on while wrapping goes off, so a long
// heading gets smaller on its one line. The outline grows with the lettering: 4.8 for a size of
// 48.
Text& AddHeading(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                 float fontSize, Tone tone) {
  Text& heading = AddLabel(parent, name, text, at, size, fontSize);
  heading.color = kWhite;
  heading.wrap = false;
  heading.outlineWidth = fontSize / 10;
  heading.outlineColor = LookOf(tone).edge;
  return heading;
}

Button& AddButton(Node& parent, const std::string& name, const std::string& caption, Tone tone, Vec2 at,
                  Vec2 size) {
  Node& face = AddImage(parent, name, "ui/button_" + LookOf(tone).name, at, size).node();
  // The caption is sized from the face: 300 by 104 gives a box of 252 by 88 and lettering of
  // 45.76. The farm finds this node by the name "Caption".
  AddHeading(face, "Caption", caption, kFaceCenter, size - Vec2(48, 16), size.y * 0.44f, tone);
  return face.Add<Button>();
}

Button& AddRoundButton(Node& parent, const std::string& name, const std::string& glyph, Tone tone, Vec2 at) {
  Node& face = AddImage(parent, name, "ui/round_" + LookOf(tone).name, at).node();
  AddImage(face, "Glyph", "ui/glyph_" + glyph, kFaceCenter, {60, 60});
  return face.Add<Button>();
}

Text& AddBadge(Node& parent, const std::string& text, Vec2 at) {
  Node& disc = AddImage(parent, "Badge", "ui/badge", at, {46, 40}).node();
  return AddHeading(disc, "Count", text, {0, 1}, {40, 36}, 24, Tone::Rose);
}

Text& AddCounter(Node& parent, const std::string& name, const std::string& icon, Vec2 at) {
  Node& pill = AddImage(parent, name, "ui/pill", at, {196, 58}).node();
  AddImage(pill, "Icon", icon, {-78, 2}, {68, 68}).preserveAspect = true;
  return AddLabel(pill, "Value", "0", {20, 3}, {124, 44}, 30);
}

Window AddWindow(Node& parent, const std::string& title, Vec2 size, Vec2 at) {
  Image& frame = AddImage(parent, "Window", "ui/window", at, size);
  frame.raycastTarget = true;

  // A window 580 wide gets a ribbon of 510, and from 590 up it stays at 520. The ribbon's middle
  // lies 16 units below the frame's top edge.
  const float width = std::min(size.x - 70, 520.0f);
  return {frame.node(), AddRibbon(frame.node(), title, {0, size.y / 2 - 16}, width)};
}

Text& AddRibbon(Node& parent, const std::string& title, Vec2 at, float width) {
  Node& ribbon = AddImage(parent, "Ribbon", "ui/ribbon", at, {width, 120}).node();
  return AddHeading(ribbon, "Title", title, {0, 8}, {width - 150, 80}, 48, Tone::Rose);
}

Button& AddCloseButton(Node& window) {
  // Counted from the upper right corner, so the window needs its final size first: 580 by 660 puts
  // the button at {268, 238}.
  return AddImage(window, "Close", "ui/close", window.Size() / 2.0f - Vec2(22, 92)).node().Add<Button>();
}

const std::shared_ptr<Material>& DisabledMaterial() {
  // Made on the first call and shared from then on, so a change to it shows on every picture that
  // uses it.
  static const std::shared_ptr<Material> grey = Material::Make({.shader = Shader::Grey});
  return grey;
}

BoosterSlot AddBoosterSlot(Node& parent, const std::string& name, int tool, Vec2 at, float size) {
  Image& tile = AddImage(parent, name, "ui/tile", at, {size, size});
  const Vec2 corner = Vec2(size / 2) - Vec2(14);  // where the badges sit, half over the tile's edge
  const Vec2 lowerRight{corner.x, -corner.y};

  auto& view = tile.node().Add<HeadStartBoosterView>();
  view.iconImage =
      AddImage(tile.node(), "Icon", "ui/tool_" + std::to_string(tool), {0, 4}, Vec2(size * 0.78f));
  view.iconImage->preserveAspect = true;

  view.countText = AddBadge(tile.node(), "0", lowerRight);
  view.countBgImage = view.countText->node().Parent()->Get<Image>();
  Text& plus = AddBadge(tile.node(), "+", lowerRight);
  // Both badges start out as "Badge"; the new name tells the plus from the count.
  plus.node().Parent()->name = "Plus";
  view.costObject = *plus.node().Parent();
  view.tickButton = AddImage(tile.node(), "Tick", "ui/tick", lowerRight + Vec2(-2, 4), {58, 58});
  view.lockObject = AddImage(tile.node(), "Lock", "ui/lock", {0, 0}, Vec2(size * 0.5f)).node();

  view.lockObject->SetActive(false);
  // Comes last, once the count, its disc and the plus are set on the view.
  view.SetCount(0);
  return {view, tile.node().Add<Button>()};
}

}  // namespace tavik::Kit
