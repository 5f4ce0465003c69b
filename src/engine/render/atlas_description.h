#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tavik {

/// What the baker writes of an atlas: the size of each page, and where each sprite lies on its page.
struct AtlasDescription {
  struct Entry {
    std::string name;
    std::size_t page = 0;
    Vec2 topLeft{0};  ///< On the page, counted from its top left.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec2 origin{0};
    Vec4 border{0};
    std::vector<Vec2> outline;  ///< Counted from the sprite's top left, y down.
    bool opaque = false;
  };

  std::vector<Vec2> pages;
  std::vector<Entry> sprites;
};

/// Reads the text in one pass, without making a document of it first: the card scene reads a dozen atlases
/// as it loads. Throws std::runtime_error, which says what is wrong, when the text is damaged or a sprite
/// lacks a field.
AtlasDescription ReadAtlasDescription(std::string_view text);

}  // namespace tavik
