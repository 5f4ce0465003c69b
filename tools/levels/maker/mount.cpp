// The game decides cover by grid cells and takes the board's scale from the span of those cells, but
// draws each card at its own position. So a freely drawn layout needs cells that are neighbours just
// where its cards lie on each other. They are found by annealing.

#include <algorithm>
#include <cmath>

#include "levels/maker/layout.h"
#include "levels/model/level_check.h"

namespace tavik::levels {
namespace {

constexpr double kSmallestScale = 0.749;
constexpr double kLargestScale = 0.871;
constexpr double kScaleStep = 0.03;
constexpr int kAttempts = 60;
constexpr int kStepsPerCard = 1500;
constexpr double kUphillChance = 0.004;

// What the cells of two cards must be to each other.
enum class Bond { Free, Neighbours, Apart, NotSame };

class CellSearch {
 public:
  explicit CellSearch(const Layout& layout)
      : layout_(layout), size_(layout.cards.size()), bonds_(static_cast<std::size_t>(size_) * size_) {
    for (int a = 0; a < size_; ++a) {
      for (int b = 0; b < size_; ++b) {
        if (a != b) bonds_[a * size_ + b] = layout.layers[a] < layout.layers[b] ? BondOf(a, b) : BondOf(b, a);
      }
    }
  }

  // Starts from the drawing stretched over the given spans.
  std::optional<std::vector<Cell>> Run(int rowSpan, int columnSpan, Dice& dice) {
    Stretch(rowSpan, columnSpan);
    int strain = 0;
    for (int card = 0; card < size_; ++card) strain += Strain(card, cells_[card]);

    for (int step = 0; strain > 0 && step < kStepsPerCard * size_; ++step) {
      const int card = dice.Below(size_);
      const int before = Strain(card, cells_[card]);
      if (before == 0 && !dice.Chance(0.2)) continue;
      Cell moved = cells_[card];
      moved.row = std::clamp(moved.row + dice.Between(-1, 1), 0, rowSpan);
      moved.column = std::clamp(moved.column + dice.Between(-1, 1), 0, columnSpan);
      const int change = Strain(card, moved) - before;
      if (change > 1 || (change == 1 && !dice.Chance(before > 0 ? 10 * kUphillChance : kUphillChance)))
        continue;
      cells_[card] = moved;
      strain += 2 * change;
    }
    return strain == 0 ? std::optional(cells_) : std::nullopt;
  }

 private:
  Bond BondOf(int low, int high) const {
    if (layout_.layers[low] == layout_.layers[high]) return Bond::NotSame;
    if (!Has(layout_.cover[low], high)) return Bond::Apart;
    for (int between : Each(layout_.cover[low])) {
      if (Has(layout_.cover[between], high)) return Bond::Free;
    }
    return Bond::Neighbours;
  }

  void Stretch(int rowSpan, int columnSpan) {
    const auto [left, right] = std::ranges::minmax(layout_.cards, {}, &Pose::x);
    const auto [bottom, top] = std::ranges::minmax(layout_.cards, {}, &Pose::y);
    cells_.clear();
    for (int card = 0; card < size_; ++card) {
      const double down = (top.y - layout_.cards[card].y) / std::max(top.y - bottom.y, 1.0);
      const double across = (layout_.cards[card].x - left.x) / std::max(right.x - left.x, 1.0);
      cells_.push_back({layout_.layers[card], static_cast<int>(std::lround(down * rowSpan)),
                        static_cast<int>(std::lround(across * columnSpan))});
    }
  }

  // How badly a card in that cell would break its bonds.
  int Strain(int card, const Cell& cell) const {
    int strain = 0;
    for (int other = 0; other < size_; ++other) {
      const int distance =
          std::max(std::abs(cell.row - cells_[other].row), std::abs(cell.column - cells_[other].column));
      const Bond bond = bonds_[card * size_ + other];
      if (bond == Bond::Neighbours) strain += std::max(distance - 1, 0);
      if (bond == Bond::Apart) strain += std::max(2 - distance, 0);
      if (bond == Bond::NotSame) strain += distance == 0;
    }
    return strain;
  }

  const Layout& layout_;
  int size_;
  std::vector<Bond> bonds_;
  std::vector<Cell> cells_;
};

// A level with the cards in those cells, on the smallest grid that holds them.
LevelFile Assemble(const Layout& layout, const std::vector<Cell>& cells) {
  const int firstRow = std::ranges::min(cells, {}, &Cell::row).row;
  const int firstColumn = std::ranges::min(cells, {}, &Cell::column).column;
  LevelFile level;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell cell = {cells[i].layer, cells[i].row - firstRow, cells[i].column - firstColumn};
    level.cards.push_back({cell, 1, layout.cards[i]});
    level.layers = std::max(level.layers, cell.layer + 1);
    level.rows = std::max(level.rows, cell.row + 1);
    level.columns = std::max(level.columns, cell.column + 1);
  }
  std::ranges::sort(level.cards, {}, &TableCard::cell);
  return level;
}

// A layout that lies on the grid needs no positions.
std::optional<LevelFile> MountOnGrid(const Layout& layout) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < layout.cards.size(); ++i) {
    const Pose& card = layout.cards[i];
    const double row = (layout.cards[0].y - card.y) / kRowPitch;
    const double column = (card.x - layout.cards[0].x) / kColumnPitch;
    if (card.angle != 0 || std::abs(std::remainder(row, 1)) + std::abs(std::remainder(column, 1)) > 0.02)
      return std::nullopt;
    cells.push_back(
        {layout.layers[i], static_cast<int>(std::lround(row)), static_cast<int>(std::lround(column))});
  }
  LevelFile level = Assemble(layout, cells);
  ++level.columns;  // The game centres a grid whose last column is empty.
  return LayoutFault(level) ? std::nullopt : std::optional(level);
}

// Gives the level its positions, lifted to the middle of the table area.
LevelFile Positioned(LevelFile level) {
  level.hasPositions = true;
  const double lift =
      ((kTableArea.bottom + kTableArea.top) / 2 - kPositionedBoardY) / PlaceBoard(level).scale;
  for (TableCard& card : level.cards)
    card.pose.y = (std::round(card.pose.y * 100) + std::round(lift * 100)) / 100;
  return level;
}

}  // namespace

std::optional<LevelFile> Mount(const Layout& layout, Dice& dice) {
  if (auto level = MountOnGrid(layout)) return level;

  const Box box = Bounds(layout.cards);
  const double fit = std::min({kLargestScale, (kTableArea.right - kTableArea.left) / (box.right - box.left),
                               (kTableArea.top - kTableArea.bottom) / (box.top - box.bottom)});
  CellSearch search(layout);
  std::optional<LevelFile> best;
  double bestScale = kSmallestScale;
  for (int attempt = 0; attempt < kAttempts && !(best && bestScale > fit - kScaleStep); ++attempt) {
    const int rowSpan = dice.Between(5, 11);
    const int columnSpan = dice.Between(rowSpan > 9 ? 14 : 10, 16);
    const auto cells = search.Run(rowSpan, columnSpan, dice);
    if (!cells) continue;
    const LevelFile level = Positioned(Assemble(layout, *cells));
    const double scale = PlaceBoard(level).scale;
    if (scale <= bestScale || scale > kLargestScale || LayoutFault(level)) continue;
    best = level;
    bestScale = scale;
  }
  return best;
}

}  // namespace tavik::levels
