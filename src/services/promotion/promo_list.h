#pragma once

// The promotion server's replies: plain text whose fields are parted by '*'. A reply comes from outside,
// so every link and package id in it is checked before it is fetched, opened, kept or named in a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::Promotion {

/// The game's own package, whose entries are skipped.
inline constexpr std::string_view kOwnPackage = "qvx.tarn.wisp.solitaire";

std::vector<std::string> SplitPromoList(std::string_view reply);

/// The text without the blanks and line ends around it.
std::string Trimmed(std::string_view text);

/// Only http and https addresses without blanks or control characters are fetched, opened or kept.
bool IsWebAddress(std::string_view url);

/// The package id that a store link names right after its first '=', when it is one: dotted words of
/// letters, digits and underscores, each beginning with a letter.
std::optional<std::string> PackageIdOf(std::string_view storeLink);

/// Where the picture of a promoted package is kept: always inside the data folder.
std::filesystem::path CachedPicture(const std::filesystem::path& dataFolder, std::string_view packageId);

/// One promoted game of the big panel: its store link and picture.
struct Pair {
  std::string link;
  std::string picture;
};

/// The pair to show after `adCount` (counted from 1, 0 before the first), skipping the game's own one;
/// none when the reply has fewer than three fields or its pair is unusable.
std::optional<int> NextPair(const std::vector<std::string>& fields, int adCount);
Pair PairAt(const std::vector<std::string>& fields, int pair);

}  // namespace tavik::Promotion
