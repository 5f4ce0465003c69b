#pragma once

// Pieces that the shop popups share.

#include <string>

#include "scenes/kit/kit.h"

namespace tavik::EconomyKit {

/// A buy button whose caption the store fills with its price.
Text& AddPriceButton(Node& parent, Button*& button, Vec2 at, Vec2 size = {220, 92});

/// The slowly turning light behind a picture.
Node& AddRays(Node& parent, Vec2 at, float size);

/// A small tag across the corner of an offer.
void AddTag(Node& parent, const std::string& text, Vec2 at, float angle = 0);

/// A full-screen sheet that darkens the scene behind a popup.
Image& AddDarkSheet(Node& node, float alpha);

}  // namespace tavik::EconomyKit
