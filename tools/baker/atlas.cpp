/*
 * Packs sprites into pages and draws each page at two scales, with a JSON index of where each
 * sprite lies. Places are settled first, in units and from the sprite sizes alone, and drawing
 * comes after, so both scales share one layout. A cell's id is its sprite's index and ties the
 * cell to its sprite and to both its images, so the sprite list must keep its order throughout.
 */
#include "baker/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "baker/jobs.h"
#include "baker/render.h"

namespace baker {
namespace {

constexpr int kPageSide = 1364;  // 2046 pixels at the fine scale.
constexpr double kFineScale = 1.5;
constexpr int kMargin = 2;
// A 920 by 920 sprite makes a 924 by 924 cell, whose area of 853776 exceeds this limit of 837223,
// so it gets a page of its own.
constexpr int kLargestShared = kPageSide * kPageSide * 45 / 100;
constexpr int kWidthStep = 62;

// A sprite's place. All lengths are even, so that they are whole pixels at both scales.
using Cell = stbrp_rect;

struct Page {
  std::vector<Cell> cells;
  int width = 0;
  int height = 0;

  void Add(const Cell& cell) {
    cells.push_back(cell);
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
};

Cell CellFor(const Sprite& sprite, int index) {
  Cell cell{};
  cell.id = index;
  // An odd side gains one unit before the margins: 101 becomes 106, which is 159 pixels at the
  // fine scale.
  cell.w = sprite.width + sprite.width % 2 + 2 * kMargin;
  cell.h = sprite.height + sprite.height % 2 + 2 * kMargin;
  // A cell that passes fits an empty full page, so each round in Pack places at least one and its
  // loop ends.
  if (std::max(sprite.width, sprite.height) > kPageSide - 2 * kMargin) {
    throw FileError(sprite.file, fmt::format("is larger than {} units", kPageSide - 2 * kMargin));
  }
  return cell;
}

// A page of the given width, with as many of the cells as fit.
Page Fill(std::vector<Cell> cells, int width) {
  // With a node for each unit of width, the packer need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, kPageSide, nodes.data(), width);
  stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));
  Page page;
  for (const Cell& cell : cells) {
    if (cell.was_packed) page.Add(cell);
  }
  return page;
}

// The same cells on the narrower page that wastes least.
Page Tighten(Page page) {
  for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
    Page other = Fill(page.cells, width);
    // A page that lost a cell cannot be compared by area, so the search ends at the first width
    // that does not hold them all.
    if (other.cells.size() < page.cells.size()) break;
    if (other.width * other.height < page.width * page.height) page = std::move(other);
  }
  return page;
}

std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
  std::vector<Page> pages;
  std::vector<Cell> waiting;
  for (int index = 0; index < std::ssize(sprites); ++index) {
    const Cell cell = CellFor(sprites[index], index);
    if (cell.w * cell.h > kLargestShared) {
      pages.emplace_back().Add(cell);
    } else {
      waiting.push_back(cell);
    }
  }
  while (!waiting.empty()) {
    const Page& page = pages.emplace_back(Tighten(Fill(waiting, kPageSide)));
    std::erase_if(waiting,
                  [&](const Cell& cell) { return std::ranges::count(page.cells, cell.id, &Cell::id); });
  }
  return pages;
}

std::string DrawPage(const Page& page, const std::vector<Image>& images, double scale) {
  const auto pixels = [&](int units) { return static_cast<int>(units * scale); };
  Image image(pixels(page.width), pixels(page.height));
  for (const Cell& cell : page.cells) {
    image.Paste(images[cell.id], pixels(cell.x + kMargin), pixels(cell.y + kMargin), pixels(kMargin));
  }
  return image.ToPng();
}

}  // namespace

AtlasFiles MakeAtlas(const std::vector<Sprite>& sprites, const Cache& cache) {
  const std::vector<Page> pages = Pack(sprites);

  std::vector<Image> fine(sprites.size());
  std::vector<Image> plain(sprites.size());
  // Each job writes only its own slot in vectors sized beforehand, so no two touch the same image.
  RunJobs(sprites.size(), [&](std::size_t index) {
    fine[index] = Render(sprites[index], kFineScale, cache);
    plain[index] = fine[index].Resized(sprites[index].width, sprites[index].height);
  });

  AtlasFiles files;
  nlohmann::json atlas;
  for (std::size_t number = 0; number < pages.size(); ++number) {
    const Page& page = pages[number];
    files[fmt::format("{}@1.png", number)] = DrawPage(page, plain, 1);
    files[fmt::format("{}@{}.png", number, kFineScale)] = DrawPage(page, fine, kFineScale);
    atlas["pages"].push_back({{"size", {page.width, page.height}}});
    for (const Cell& cell : page.cells) {
      const Sprite& sprite = sprites[cell.id];
      // The rect leaves out the margin and the padding of odd sides, and is in units, so it serves
      // both scales.
      atlas["sprites"][sprite.name] = {
          {"page", number},
          {"rect", {cell.x + kMargin, cell.y + kMargin, sprite.width, sprite.height}},
          {"origin", sprite.origin},
          {"pivot", sprite.pivot},
          {"border", sprite.border},
          {"opaque", fine[cell.id].IsOpaque()},
          {"outline", plain[cell.id].Outline()},
      };
    }
  }
  files["atlas.json"] = atlas.dump();
  return files;
}

}  // namespace baker
