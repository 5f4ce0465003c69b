#pragma once

// The card scene's level map, its title screen and the older panels.

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace tavik {

/// The scene's background follows the theme chosen in the collection.
void FollowTheme(Image& background);

/// The title screen, in the Main group's canvas.
void BuildMainScreen(Node& canvas);

/// The scrolled map of 500 levels, its boxes and its bar, in the Level group's canvas. Returns the farm
/// button, at which the box reward points.
Node& BuildLevelMap(Node& canvas);

/// The older panels, as children of the panel manager.
void BuildOlderPanels(Node& panelManager, Node& farmButton);

/// The home's Map entry: it loads the card scene on its level map.
void AddMapEntry(Node& bottomBar);

}  // namespace tavik
