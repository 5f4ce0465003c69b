/*
 * Keeps a picture's changes until they are uploaded: `Edit` widens one box around them, and
 * `Upload` sends that box and clears it.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "platform/gpu.h"

namespace tavik {
namespace {

PixelRect Union(PixelRect a, PixelRect b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Picture& PictureTexture::Edit(PixelRect area) {
  // An empty area must not count, as the union would stretch to its corner.
  if (area.width > 0 && area.height > 0) edited_ = Union(edited_.value_or(area), area);
  return picture_;
}

Rect PictureTexture::UvOf(PixelRect area) const {
  return UvOfArea({area.x, area.y}, {area.width, area.height}, {Size().width, Size().height});
}

void PictureTexture::Upload(Gpu& gpu, float /*density*/, std::unique_ptr<GpuTexture>& copy) {
  if (!copy) {
    // A new copy takes the whole picture, pending edits included.
    copy = gpu.CreateTexture(picture_);
  } else if (edited_) {
    copy->Update(picture_, *edited_);
  }
  edited_.reset();
}

Picture Premultiplied(Picture picture) {
  for (Pixel& pixel : picture.pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51.
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
  }
  return picture;
}

Rect UvOfArea(Vec2 topLeft, Vec2 areaSize, Vec2 size) {
  // Texture coordinates run upwards: 20 rows from row 10 of 100 span 0.7 to 0.9.
  const Vec2 bottomLeft(topLeft.x, size.y - topLeft.y - areaSize.y);
  return {bottomLeft / size, (bottomLeft + areaSize) / size};
}

}  // namespace tavik
