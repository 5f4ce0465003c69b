#pragma once

#include <string>

#include "platform/picture.h"

namespace tavik {

/// The picture of a window on an X display, or an empty picture when it cannot be read.
Picture GrabWindow(const std::string& display, const std::string& window);

/// How unlike two pictures are over a region: the mean difference of their grey levels, from 0 to 255.
/// Grey, because the suits of a deal are drawn at random while its values are not.
double Unlikeness(const Picture& a, const Picture& b, PixelRect region);

/// The same for the most unlike of the 16-pixel squares of a region, which a changed digit stands out in.
double LocalUnlikeness(const Picture& a, const Picture& b, PixelRect region);

}  // namespace tavik
