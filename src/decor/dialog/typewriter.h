#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

/// What a line shows at each step of its typing, the whole line last. A step adds one character (not one
/// byte); an opening colour tag "<color=#rrggbb>" comes with the first character it colours, and "</color>"
/// with the character after it. While a colour span is open the text shown ends in "</color>". A "<" that
/// begins no such tag is typed as a character.
std::vector<std::string> TypewriterSteps(std::string_view content);

}  // namespace tavik
