#pragma once

// What the older screens of the card scene share: a node named after the panel, its shaded body, and texts
// that follow the stored language.

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "scenes/kit/kit.h"

namespace tavik::OlderPanelKit {

/// The panel's node, hidden and shading the screen, with its first child: the body that grows in.
Node& AddPanelBody(Node& panelManager, const std::string& name);

/// Makes a text follow the stored language, from one text for each language of `kLanguageOrder`.
using Kit::Localize;

/// A button whose caption follows the stored language.
Button& AddLanguageButton(Node& parent, const std::string& name, const LanguageTexts& caption, Kit::Tone tone,
                          Vec2 at, Vec2 size = {300, 104});

/// A button with a picture and a price beside it.
Text& AddPriceButton(Node& parent, const std::string& name, const std::string& icon, Kit::Tone tone, Vec2 at,
                     Button*& button, Vec2 size = {240, 100});

}  // namespace tavik::OlderPanelKit
