#pragma once

// The popups of the shops, offers and rewards. Each builds its nodes under `node` and adds its component.

#include "engine/scene/node.h"

namespace tavik {

class Button;
class DirectUIView;

void BuildRewardPopup(Node& node);
void BuildCoinStore(Node& node);
void BuildStarterPack(Node& node);
void BuildCooldownOffer(Node& node);
void BuildLivesStore(Node& node);
void BuildAdsLive(Node& node);
void BuildDailyBonus(Node& node);
void BuildFreeCoinLadder(Node& node);

/// The card scene's coin shop and its grant toasts, under its panel manager.
void BuildEconomyPanels(Node& panelManager);

/// The star chest's progress on the home's chest button, and the chest's calendar behind the HUD.
void AddStarChestToHome(DirectUIView& hud);

}  // namespace tavik
