#pragma once

// The pictures that the promotion panels fetch: they come from outside, so each is checked before it is
// shown or kept.

#include <optional>
#include <span>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/picture.h"

namespace tavik::Promotion {

/// What a picture's file must hold.
enum class Pixels { Any, Argb32 };

/// The picture, when the bytes are one whose sides run from 1 to `largestSide` pixels and that keeps its
/// pixels as `wanted` asks; none otherwise, with a warning when they are no picture at all.
std::optional<Picture> ReadPicture(std::span<const char> bytes, int largestSide, Pixels wanted = Pixels::Any);

/// A sprite that shows the whole of `texture` at its size in pixels.
Sprite WholeSprite(std::string name, PictureTexture& texture);

}  // namespace tavik::Promotion
