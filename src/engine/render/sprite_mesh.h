#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace tavik {

/// Stretches a sprite over `rect`, all but its borders, which are drawn at `borderScale` times their size.
/// Where they would not fit they shrink, keeping their shape.
void AddNineSlice(Mesh& mesh, const Sprite& sprite, const Rect& rect, float borderScale);

}  // namespace tavik
