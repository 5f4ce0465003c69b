#pragma once

#include "engine/base/math.h"

namespace tavik {

/// The span of the occupied cells over all layers.
struct CellSpan {
  int minRow = 0;
  int maxRow = 0;
  int minColumn = 0;
  int maxColumn = 0;

  constexpr int Rows() const { return maxRow - minRow; }
  constexpr int Columns() const { return maxColumn - minColumn; }
};

/// The board's scale: wide layouts and those placed by the file shrink by their columns, tall ones by their
/// rows, and small ones grow a little.
constexpr float BoardScale(CellSpan span, bool needScale) {
  if (span.Columns() > 13 || needScale) return 0.84f - 0.03f * (span.Columns() - 13);
  if (span.Rows() > 4) return 0.90f - 0.03f * (span.Rows() - 4);
  return 0.86f - 0.003f * (20 - span.Rows() - span.Columns());
}

/// The board's height: fixed for a layout placed by the file, else centred on its rows.
constexpr float BoardY(CellSpan span, int gridRows, bool placedByFile) {
  return placedByFile ? 2.7f : span.minRow + span.maxRow - gridRows + 4.7f;
}

/// Where a card of a cell lies on the board, before its layer lifts it.
constexpr Vec2 GridPosition(int row, int column, int gridRows, int gridColumns) {
  return {(column - gridColumns / 2.0f + 1) * 1.5f, (gridRows / 2.0f - row - 1) * 2.1f};
}

/// How much nearer the viewer each layer of the table, and each card of a pile, lies.
inline constexpr float kCardHigh = 0.05f;

}  // namespace tavik
