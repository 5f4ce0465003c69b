/*
 * Decodes the bytes of a fetched or kept picture, refuses those of the wrong size or pixel format,
 * and describes a finished texture as a sprite.
 */
#include "services/promotion/promo_picture.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace tavik::Promotion {

std::optional<Picture> ReadPicture(std::span<const char> bytes, int largestSide, Pixels wanted) {
  try {
    StoredPixels stored;
    Picture picture = DecodePicture(bytes, stored);
    // Decoding has filled stored with what the file itself held. A refusal here or for size gives
    // no warning; only an exception is logged.
    if (wanted == Pixels::Argb32 && !stored.IsArgb32()) return std::nullopt;
    const PixelSize size = picture.size;
    if (size.width < 1 || size.height < 1 || size.width > largestSide || size.height > largestSide) {
      return std::nullopt;
    }
    return picture;
  } catch (const std::exception& error) {
    spdlog::warn("A promotion picture could not be read: {}", error.what());
    return std::nullopt;
  }
}

Sprite WholeSprite(std::string name, PictureTexture& texture) {
  const PixelSize size = texture.Size();
  // The sprite keeps the texture's address, so the caller must keep the texture alive and in
  // place.
  return Sprite{.name = std::move(name),
                .texture = &texture,
                .uv = {{0, 0}, {1, 1}},
                .size = {static_cast<float>(size.width), static_cast<float>(size.height)}};
}

}  // namespace tavik::Promotion
