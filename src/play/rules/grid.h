/*
 * Keeps a three-dimensional box in one flat vector, where At and Set ask Contains before they
 * compute an index, so neighbours can be looked up past the edge.
 */
#pragma once

#include <vector>

namespace tavik {

/// A box of cells by layer, row and column. A cell outside it reads as empty and takes no writes.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int layers, int rows, int columns)
      : layers_(layers), rows_(rows), columns_(columns), cells_(Count(layers, rows, columns), T{}) {}

  int Layers() const { return layers_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Empty() const { return cells_.empty(); }

  bool Contains(int layer, int row, int column) const {
    return layer >= 0 && layer < layers_ && row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }

  T At(int layer, int row, int column) const {
    return Contains(layer, row, column) ? cells_[Index(layer, row, column)] : T{};
  }

  void Set(int layer, int row, int column, T value) {
    if (Contains(layer, row, column)) cells_[Index(layer, row, column)] = value;
  }

 private:
  // A side of 0 or less gives no cells, and Contains then refuses every place. The cast makes the
  // product std::size_t rather than int.
  static std::size_t Count(int layers, int rows, int columns) {
    return layers > 0 && rows > 0 && columns > 0 ? std::size_t(layers) * rows * columns : 0;
  }
  // Columns run fastest: with 3 rows and 4 columns, layer 1, row 1, column 1 is (1 * 3 + 1) * 4 +
  // 1 = 17.
  std::size_t Index(int layer, int row, int column) const {
    return (std::size_t(layer) * rows_ + row) * columns_ + column;
  }

  int layers_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace tavik
