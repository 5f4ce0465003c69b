#pragma once

// The pieces of the home scene. Each makes its nodes under `parent` and answers the component it made.

#include "engine/scene/node.h"

namespace tavik {

class CurrencyUIView;
class DirectUIView;
class SelectedItemInfoUIView;
class VariantSelectingUIView;
class EditRoomUIView;
class RoomScrollPageView;
class DesignItemEffectController;
class FlyingCoinsController;
class PointerDownTrigger;

/// The screen units at the bottom that the HUD's row and the bottom banner keep: the room is framed above.
inline constexpr float kHomeHudBand = 234;

CurrencyUIView& BuildCurrencyBar(Node& canvas);
DirectUIView& BuildHud(Node& canvas, CurrencyUIView& currencyBar);
/// Lays the bottom row out, once every button of it is there.
void ArrangeBottomRow(Node& bottom);
/// The sheet that catches a tap beside the item bubble and the variant picker, which pass it on between them.
PointerDownTrigger& BuildTapOutside(Node& canvas);
SelectedItemInfoUIView& BuildItemBubble(Node& canvas, FlyingCoinsController& coins,
                                        PointerDownTrigger& outside);
VariantSelectingUIView& BuildVariantPicker(Node& canvas, PointerDownTrigger& outside);
EditRoomUIView& BuildEditOverlay(Node& canvas);
RoomScrollPageView& BuildRoomPager(Node& canvas);
DesignItemEffectController& BuildItemEffects(Node& root);
FlyingCoinsController& BuildCoinFlight(Node& root, Node& source);

/// The gift of a room entered for the first time.
void BuildNewRoomGift(Node& node);

}  // namespace tavik
