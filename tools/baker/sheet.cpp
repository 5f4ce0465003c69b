/*
 * Sprites are rendered in parallel, placed in rows by their real pixel sizes, and blended onto a
 * backdrop. That backdrop is itself an SVG with the colour and all labels, drawn by the same
 * renderer, so labels need no text code here. Layout must wait for the rendering, and the backdrop
 * for the layout.
 */
#include "baker/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "baker/jobs.h"
#include "baker/render.h"

namespace baker {
namespace {

constexpr int kRowWidth = 1520;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;

// The group passes its look on to the labels added to it. The stroke is painted first, so it forms
// a rim around the letters.
constexpr const char* kBackdrop = R"(
  <svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="700" font-size="12">
    <rect width="100%" height="100%"/>
    <g fill="#fff" stroke="#333" stroke-width="2.5" stroke-linejoin="round" paint-order="stroke"/>
  </svg>)";

struct Entry {
  Image image;
  std::string label;
  int x = 0;
  int y = 0;
};

// Gives each entry its place, and returns the width and height of the sheet.
std::pair<int, int> LayOut(std::vector<Entry>& entries) {
  int x = kGap;
  int y = kGap;
  int width = kGap;
  int height = kGap;
  for (Entry& entry : entries) {
    // The label's width is only an estimate: ten characters count as 70 pixels.
    const int room = std::max(entry.image.Width(), static_cast<int>(entry.label.size()) * kLetterWidth);
    // The first test keeps a sprite wider than a row from leaving an empty row before it. After
    // one entry 100 wide, x is 124, so one of 1400 would reach 1524 and starts a new row.
    if (x > kGap && x + room > kRowWidth) {
      x = kGap;
      y = height;
    }
    entry.x = x;
    entry.y = y;
    x += room + kGap;
    width = std::max(width, x);
    // The lowest end so far, gap included, which is also where the next row begins. An image 50
    // high in the first row gives 12 + 50 + 16 + 12 = 90.
    height = std::max(height, y + entry.image.Height() + kLabelHeight + kGap);
  }
  return {width, height};
}

// The background with the labels on it.
std::string Backdrop(const std::vector<Entry>& entries, int width, int height, const std::string& colour) {
  pugi::xml_document document;
  document.load_string(kBackdrop);
  pugi::xml_node root = document.document_element();
  root.append_attribute("width") = width;
  root.append_attribute("height") = height;
  root.child("rect").append_attribute("fill") = colour.c_str();
  for (const Entry& entry : entries) {
    pugi::xml_node label = root.child("g").append_child("text");
    label.append_attribute("x") = entry.x;
    // In SVG, y is the baseline of the text, so letters stand above it, in the strip below the
    // image.
    label.append_attribute("y") = entry.y + entry.image.Height() + kLabelHeight;
    label.text() = entry.label.c_str();
  }
  std::ostringstream svg;
  document.save(svg);
  return std::move(svg).str();
}

}  // namespace

Image MakeSheet(const std::vector<Sprite>& sprites, const SheetOptions& options, const Cache& cache) {
  std::vector<Entry> entries(sprites.size());
  RunJobs(sprites.size(), [&](std::size_t index) {
    const Sprite& sprite = sprites[index];
    // Each job writes only its own element of a vector that keeps its size, so no lock is needed.
    // The label gives the size before `options.scale`.
    entries[index] = {Render(sprite, options.scale, cache),
                      fmt::format("{} {}x{}", sprite.name, sprite.width, sprite.height)};
  });

  const auto [width, height] = LayOut(entries);
  const Sprite backdrop{.file = "the sheet",
                        .svg = Backdrop(entries, width, height, options.background),
                        .width = width,
                        .height = height};
  // At scale 1 a unit is a pixel, so labels meet the places from LayOut. The empty cache has the
  // backdrop drawn anew each time.
  Image sheet = Render(backdrop, 1, Cache());
  for (const Entry& entry : entries) sheet.Blend(entry.image, entry.x, entry.y);
  return sheet;
}

}  // namespace baker
