/*
 * Takes a picture of an X window by piping ImageMagick's import into a small PPM reader, and
 * measures how far two pictures differ. Nothing here throws on a failed grab: it comes back as an
 * empty Picture, and pictures that share no pixel of the region score 255. LocalUnlikeness runs
 * Unlikeness over small squares, so that a small change is not averaged away.
 */
#include "app/window_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace tavik {
namespace {

constexpr int kSquare = 16;

double Grey(const Pixel& pixel) {
  return 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
}

/// Reads a binary PPM of 8-bit channels: "P6", the width, the height and the largest value, then pixels.
Picture ReadPpm(std::FILE* in) {
  int width = 0, height = 0, largest = 0;
  if (std::fscanf(in, "P6 %d %d %d", &width, &height, &largest) != 3 || largest != 255) return {};
  std::fgetc(in);  // the one white space before the pixels
  if (width <= 0 || height <= 0) return {};

  Picture picture({width, height});
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    // A short read, as when the timeout ends import halfway, throws away the rows already read.
    if (std::fread(row.data(), 1, row.size(), in) != row.size()) return {};
    for (int x = 0; x < width; ++x) picture.At(x, y) = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 255};
  }
  return picture;
}

}  // namespace

Picture GrabWindow(const std::string& display, const std::string& window) {
  const std::string command = fmt::format(
      "DISPLAY={} timeout 10 import -silent -window {} -depth 8 PPM:- 2>/dev/null", display, window);
  // The deleter waits for the command to end. Its exit status is not looked at, so a failed grab
  // shows only as output that ReadPpm cannot parse.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  return ReadPpm(pipe.get());
}

double Unlikeness(const Picture& a, const Picture& b, PixelRect region) {
  const int left = std::max(region.x, 0);
  const int top = std::max(region.y, 0);
  const int right = std::min({region.x + region.width, a.size.width, b.size.width});
  const int bottom = std::min({region.y + region.height, a.size.height, b.size.height});
  // 255 is the greatest grey difference there is, and returning it here also avoids dividing by
  // zero below.
  if (right <= left || bottom <= top) return 255;

  double sum = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) sum += std::abs(Grey(a.At(x, y)) - Grey(b.At(x, y)));
  }
  return sum / ((right - left) * (bottom - top));
}

double LocalUnlikeness(const Picture& a, const Picture& b, PixelRect region) {
  double largest = 0;
  for (int y = region.y; y < region.y + region.height; y += kSquare) {
    for (int x = region.x; x < region.x + region.width; x += kSquare) {
      // Squares at the right and bottom edges are cut to fit: a width of 40 gives 16, 16 and 8.
      const int width = std::min(kSquare, region.x + region.width - x);
      const int height = std::min(kSquare, region.y + region.height - y);
      // One square wholly outside either picture scores 255 and so settles the result. A region
      // without area has no squares and gives 0.
      largest = std::max(largest, Unlikeness(a, b, {x, y, width, height}));
    }
  }
  return largest;
}

}  // namespace tavik
