#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavik {

inline constexpr int kLanguageCount = 12;

/// The order in which the older screens list their texts, by the names stored in the preferences.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageOrder = {
    "English", "Spanish", "Portuguese", "Arabic", "French",  "Japanese",
    "German",  "Korean",  "Chinese",    "Indian", "Russian", "Italian",
};

/// One text in each language of `kLanguageOrder`.
using LanguageTexts = std::array<std::string, kLanguageCount>;

/// Where the stored language stands in `order`; failing that the device's language; failing that 0.
/// A screen that knows fewer languages, or lists them differently, passes its own order.
int LanguageIndex(std::span<const std::string_view> order = kLanguageOrder);

}  // namespace tavik
