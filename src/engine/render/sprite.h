#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tavik {

class Texture;

/// A picture in an atlas. Sprites last as long as the program, so a plain pointer to one is safe to keep.
struct Sprite {
  std::string name;
  Texture* texture = nullptr;
  Rect uv;                    ///< `min` belongs to the bottom left corner.
  Vec2 size{0};               ///< In canvas units.
  Vec2 pivot{0.5f};           ///< A fraction of the size, from the bottom left.
  Vec2 origin{0};             ///< The top left corner in the drawing that it came from, y down.
  Vec4 border{0};             ///< Left, top, right and bottom of a nine-slice.
  std::vector<Vec2> outline;  ///< Around what is drawn, in canvas units from the pivot.
  bool opaque = false;
};

class Sprites {
 public:
  /// The sprite of a name such as "ui/close". A missing one throws an error that names it.
  static const Sprite* Get(std::string_view name);

  /// The same, but null when it is missing.
  static const Sprite* Find(std::string_view name);
};

}  // namespace tavik
