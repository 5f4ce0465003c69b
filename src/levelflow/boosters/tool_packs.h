#pragma once

#include <array>

namespace tavik {

/// The coin prices of the booster packs, by tool (0 to 5) and pack.
using ToolPriceTable = std::array<std::array<int, 3>, 6>;

/// Units in the packs of 1, 3 and 10.
inline constexpr std::array<int, 3> kToolPackUnits = {1, 3, 10};

/// The pre-level tool store asks the same for every tool.
inline constexpr ToolPriceTable kToolStorePrices = {{
    {1000, 2500, 8000},
    {1000, 2500, 8000},
    {1000, 2500, 8000},
    {1000, 2500, 8000},
    {1000, 2500, 8000},
    {1000, 2500, 8000},
}};

/// The booster shop of the play screen.
inline constexpr ToolPriceTable kBoosterShopPrices = {{
    {900, 2200, 7000},
    {1000, 2500, 8000},
    {700, 1800, 5500},
    {900, 2200, 7000},
    {900, 2200, 7000},
    {5900, 15000, 47000},
}};

/// The older one-unit shop, before and after the prices of version 1.27. Only the first column is asked.
inline constexpr float kNewerToolPricesAfterVersion = 1.27f;
inline constexpr ToolPriceTable kOneUnitShopPricesOld = {{
    {8, 22, 64},
    {10, 25, 80},
    {7, 18, 55},
    {8, 22, 64},
    {5, 12, 40},
    {20, 50, 160},
}};
inline constexpr ToolPriceTable kOneUnitShopPricesNew = {{
    {9, 22, 70},
    {10, 25, 80},
    {7, 18, 55},
    {9, 22, 70},
    {9, 22, 70},
    {59, 150, 470},
}};

}  // namespace tavik
