#pragma once

#include <array>

namespace tavik {

/// The name and the line that each tool (0 to 5) is shown with in the shops.
struct ToolText {
  const char* name;
  const char* description;
};

inline constexpr std::array<ToolText, 6> kToolTexts = {{
    {"Joker", "A joker card that fits on any card."},
    {"Magic Wand", "Takes a card that fits off the table for you."},
    {"Extra Cards", "Seven more cards in your hand pile."},
    {"Card Review", "Every table card starts face up."},
    {"Next Card", "The next card of your hand pile shows face up."},
    {"Clean Sweep", "Every special card starts as a plain card."},
}};

}  // namespace tavik
