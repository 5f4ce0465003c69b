/*
 * Pictures arrive as PNG bytes, are held as rows of four-byte pixels, and can be resized,
 * combined, outlined and encoded again. Pasting replaces pixels, alpha included, while blending
 * mixes colours and leaves the alpha below as it is. Neither checks bounds, so the caller must
 * make sure that the source, with its margin, fits.
 */
#include "baker/image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kOpaque = 255;
// Pixels with less alpha than this count as empty for the outline.
constexpr int kFaintestDrawn = 48;
// Limits the outline to thirteen corners a side.
constexpr int kOutlineBands = 12;

using Point = std::array<int, 2>;

// The columns from `left` up to `right` hold what is drawn in some rows.
struct Span {
  int left = 0;
  int right = 0;
  bool IsEmpty() const { return left >= right; }
};

// Starts with the reversed span Width() to 0, which is empty and which the first drawn pixel
// replaces. `right` is one past the last drawn column.
Span DrawnSpan(const Image& image, int top, int bottom) {
  Span span{image.Width(), 0};
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).alpha < kFaintestDrawn) continue;
      span = {std::min(span.left, x), std::max(span.right, x + 1)};
    }
  }
  return span;
}

// Adds a corner to one side of an outline. A straight run needs only its ends.
void Extend(std::vector<Point>& side, Point corner) {
  const std::size_t count = side.size();
  // After (5, 0) and (5, 2), the corner (5, 4) makes the middle one needless, so (5, 0) and (5, 4)
  // remain.
  if (count >= 2 && side[count - 1][0] == corner[0] && side[count - 2][0] == corner[0]) side.pop_back();
  side.push_back(corner);
}

}  // namespace

Image Image::FromPng(std::string_view png) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                            &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!data) throw std::runtime_error("a rendered picture cannot be decoded");
  Image image(width, height);
  // Relies on Pixel being four bytes in the order red, green, blue, alpha, the order in which the
  // decoder gives them.
  std::memcpy(static_cast<void*>(image.pixels_.data()), data.get(), image.pixels_.size() * kChannels);
  return image;
}

std::string Image::ToPng() const {
  std::string png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, width_, height_, kChannels, pixels_.data(), 0)) {
    throw std::runtime_error("a picture cannot be encoded");
  }
  return png;
}

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == kOpaque; });
}

// Trims empty rows, cuts the rest into bands, and puts a corner on each side at every border
// between bands. With nothing drawn, the whole picture is the outline. Either way the points run
// clockwise as seen on screen.
std::vector<Point> Image::Outline() const {
  int top = 0;
  int bottom = height_;
  while (top < bottom && DrawnSpan(*this, top, top + 1).IsEmpty()) ++top;
  while (top < bottom && DrawnSpan(*this, bottom - 1, bottom).IsEmpty()) --bottom;
  if (top == bottom) return {{0, 0}, {width_, 0}, {width_, height_}, {0, height_}};

  // The corners between two bands lie outside what is drawn in both.
  const int bands = std::min(kOutlineBands, bottom - top);
  // With rows 10 to 34 and 12 bands, edge(1) is 12 and edge(12) is 34. Clamping lets the first and
  // last corner look at one band only. There are never more bands than rows, so no band is empty
  // of rows.
  const auto edge = [&](int index) { return top + (bottom - top) * std::clamp(index, 0, bands) / bands; };
  std::vector<Point> left;
  std::vector<Point> right;
  for (int index = 0; index <= bands; ++index) {
    const Span span = DrawnSpan(*this, edge(index - 1), edge(index + 1));
    if (span.IsEmpty()) continue;
    Extend(left, {span.left, edge(index)});
    Extend(right, {span.right, edge(index)});
  }
  // Down the right side, then back up the left.
  right.insert(right.end(), left.rbegin(), left.rend());
  return right;
}

Image Image::Resized(int width, int height) const {
  Image resized(width, height);
  // Row lengths of 0 mean that rows follow each other without padding. The linear setting takes
  // the bytes as they are, with no gamma conversion.
  stbir_resize_uint8_generic(&pixels_[0].red, width_, height_, 0, &resized.pixels_[0].red, width, height, 0,
                             kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

// Clamping the source position repeats the border: columns -2 and -1 both read column 0. The
// source needs at least one pixel.
void Image::Paste(const Image& source, int x, int y, int margin) {
  for (int row = -margin; row < source.height_ + margin; ++row) {
    for (int column = -margin; column < source.width_ + margin; ++column) {
      At(x + column, y + row) =
          source.At(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
    }
  }
}

void Image::Blend(const Image& source, int x, int y) {
  for (int row = 0; row < source.height_; ++row) {
    for (int column = 0; column < source.width_; ++column) {
      const Pixel over = source.At(column, row);
      Pixel& under = At(x + column, y + row);
      for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
        // Red 200 with alpha 128 over red 100 gives (200 * 128 + 100 * 127) / 255 = 150, rounded
        // down.
        under.*channel = (over.*channel * over.alpha + under.*channel * (kOpaque - over.alpha)) / kOpaque;
      }
    }
  }
}

}  // namespace baker
