#pragma once

#include <optional>
#include <string>

namespace tavik {

/// A code typed into the settings, "kind_amount": "coin_500" adds coins, "lotus_3" flowers, "level_12" makes
/// level 12 the next one and "live_2" adds lives. Answers the toast to show, if any.
std::optional<std::string> ApplyDeveloperCode(const std::string& code);

/// The amount of a code: a decimal integer in the 32-bit range, with an optional sign and spaces around it.
std::optional<int> ReadCodeAmount(const std::string& text);

}  // namespace tavik
