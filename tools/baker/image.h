#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

// Pixels with straight alpha, the top row first.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  static Image FromPng(std::string_view png);
  std::string ToPng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  bool IsOpaque() const;

  // One polygon around what is drawn, from the top left. Faint shadows do not count.
  std::vector<std::array<int, 2>> Outline() const;

  // Colours are weighed by their alpha, so that edges keep their hue.
  Image Resized(int width, int height) const;

  // Copies `source` to x, y and repeats its edge for `margin` pixels, so that filtering reads no neighbour.
  void Paste(const Image& source, int x, int y, int margin);

  // Lays `source` over this image, which must be opaque.
  void Blend(const Image& source, int x, int y);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace baker
