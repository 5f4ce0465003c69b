/*
 * Reads images into Pictures of RGBA pixels and writes Pictures as PNG, through SDL_image. The
 * loading functions differ only in the stream they open; Decode does the rest and turns a failure
 * at any step into one exception with SDL's message.
 */
#include <SDL_image.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/picture.h"

namespace tavik {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The image library sets its decoders up on first use, unguarded: once, before pictures are read on more
/// than one thread.
void SetUpDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

// `stream` may be null when opening failed. SDL_TRUE hands it to the library, which closes it on
// failure too.
Picture Decode(SDL_RWops* stream, const std::string& name, StoredPixels* stored = nullptr) {
  SetUpDecoders();
  Surface surface(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr, SDL_FreeSurface);
  // Must come before the conversion, after which every surface has 32 bits and an alpha channel.
  if (surface && stored) {
    stored->bitsPerPixel = surface->format->BitsPerPixel;
    stored->alpha = surface->format->Amask != 0;
  }
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // A failed conversion leaves the surface null, which the check below catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw std::runtime_error("Cannot read the picture " + name + " (" + SDL_GetError() + ")");

  Picture picture({surface->w, surface->h});
  const auto* rows = static_cast<const char*>(surface->pixels);
  // Copied row by row, because `pitch` may include padding after the pixels.
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&picture.At(0, y), rows + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                surface->w * sizeof(Pixel));
  }
  return picture;
}

}  // namespace

Picture LoadPicture(const std::filesystem::path& file) {
  return Decode(SDL_RWFromFile(file.c_str(), "rb"), file.string());
}

Picture DecodePicture(std::span<const char> bytes) {
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "in memory");
}

Picture DecodePicture(std::span<const char> bytes, StoredPixels& stored) {
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "in memory", &stored);
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  const auto [width, height] = picture.size;
  // The surface borrows the picture's pixels without owning them, and saving only reads them,
  // which permits the const_cast.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), width, height, 32,
                                         width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write the picture " + file.string() + " (" + SDL_GetError() + ")");
  }
}

}  // namespace tavik
