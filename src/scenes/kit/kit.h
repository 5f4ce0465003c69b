#pragma once

// The pieces that every screen is made of. Places are canvas units from the parent's middle, y up.

#include <memory>
#include <string>

#include "core/localization/language_order.h"
#include "core/ui/head_start_booster_view.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik::Kit {

inline constexpr Color kBrown = Rgb(0x7a4520);

/// Green goes ahead, rose closes, orange costs, blue helps.
enum class Tone { Green, Rose, Orange, Blue, Grey };

/// The colour that outlines the tone's headings and the captions of its buttons.
Color EdgeOf(Tone tone);

Camera& AddCamera(Node& parent, const std::string& name, float halfHeight, int depth);
Node& AddCanvas(Node& parent, const std::string& name, Camera& camera, Sorting sorting = {});

/// An empty rectangle.
Node& AddBox(Node& parent, const std::string& name, Vec2 at = {}, Vec2 size = {});

/// At the sprite's own size, unless one is given.
Image& AddImage(Node& parent, const std::string& name, const std::string& sprite, Vec2 at = {},
                Vec2 size = {});

/// A plain rectangle that stops presses.
Image& AddSheet(Node& parent, const std::string& name, Color color, Vec2 at = {}, Vec2 size = kScreenSize);

/// Brown lettering that wraps and shrinks into its box.
Text& AddLabel(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
               float fontSize = 34);

/// Makes `label` follow the stored language, from one text for each language of `kLanguageOrder`, each in a
/// font that suits its script. `suffix` follows the text. Returns `label`.
Text& Localize(Text& label, const LanguageTexts& texts, const std::string& suffix = "");

/// A label of the older screens: brown lettering that follows the stored language, as `Localize` has it.
Text& AddLanguageLabel(Node& parent, const std::string& name, const LanguageTexts& texts, Vec2 at, Vec2 size,
                       float fontSize = 34, const std::string& suffix = "");

/// White lettering on one line, outlined in the tone's edge colour.
Text& AddHeading(Node& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                 float fontSize, Tone tone);

Button& AddButton(Node& parent, const std::string& name, const std::string& caption, Tone tone, Vec2 at,
                  Vec2 size = {300, 104});
Button& AddRoundButton(Node& parent, const std::string& name, const std::string& glyph, Tone tone, Vec2 at);

/// A count on a rose disc.
Text& AddBadge(Node& parent, const std::string& text, Vec2 at);

/// A number on a pill, with an icon at its left end.
Text& AddCounter(Node& parent, const std::string& name, const std::string& icon, Vec2 at);

struct Window {
  Node& node;
  Text& title;
};

/// The wooden window with its title ribbon. It stops presses.
Window AddWindow(Node& parent, const std::string& title, Vec2 size, Vec2 at = {0, 60});
Button& AddCloseButton(Node& window);

/// The rose ribbon that titles a window, with its tails; 120 units high.
Text& AddRibbon(Node& parent, const std::string& title, Vec2 at, float width = 520);

/// Greys a picture: what cannot be had yet.
const std::shared_ptr<Material>& DisabledMaterial();

struct BoosterSlot {
  HeadStartBoosterView& view;
  Button& button;
};

/// A booster on a cream tile, `size` units square: tool 0 to 5, its count on a badge, a plus while there
/// are none, a tick while it is chosen and a lock while it is disabled. It starts with a count of 0.
BoosterSlot AddBoosterSlot(Node& parent, const std::string& name, int tool, Vec2 at, float size = 132);

}  // namespace tavik::Kit
