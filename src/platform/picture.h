#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tavik {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, the top row first.
struct Picture {
  Picture() = default;
  explicit Picture(PixelSize size, Pixel fill = {})
      : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

  PixelSize size;
  std::vector<Pixel> pixels;
};

// How a file kept its pixels before they were decoded.
struct StoredPixels {
  int bitsPerPixel = 0;
  bool alpha = false;

  // Eight bits each of alpha, red, green and blue.
  bool IsArgb32() const { return bitsPerPixel == 32 && alpha; }
};

// Decodes a PNG or JPEG file, with straight alpha. Each of these throws std::runtime_error when it fails.
Picture LoadPicture(const std::filesystem::path& file);
Picture DecodePicture(std::span<const char> bytes);
// As above, and tells how the file kept its pixels.
Picture DecodePicture(std::span<const char> bytes, StoredPixels& stored);
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace tavik
