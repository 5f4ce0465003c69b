#pragma once

// Two drawing routines of the level map: numbers made of digit sprites, and arcs for things that fly.

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tavik::MyTool {

/// How a row of digits lies: centred, from the first image, up to the last, or beside an icon.
enum class ImageStatus { Mid = 0, Left = 1, Right = 2, LeftImage = 3, RightImage = 4 };

/// Shows `value` on the images, one digit each, spaced `numImageWidth` apart. With `LeftImage` the first
/// image is an icon of `imageWidth` on the left, with `RightImage` the last one on the right.
void ShowNumValue(ImageStatus imageStatus, std::span<const Ref<Image>> image,
                  std::span<const Sprite* const> sprite, float numImageWidth, float imageWidth, int value);

/// `smooth` points on an arc from `startPos` to `endPos`, both ends included. The larger `bend`, the flatter.
std::vector<Vec3> GetCurve(Vec3 startPos, Vec3 endPos, float bend, int smooth, bool isDeasil);

}  // namespace tavik::MyTool
