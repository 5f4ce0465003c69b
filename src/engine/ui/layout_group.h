#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tavik {

class Node;

/// Where children that do not fill a row, a column or the group lie.
enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// Places the active children of its node, at their own sizes, in a row, a column or a grid. It lays them out
/// before drawing in each frame; `Rebuild` does it at once.
class LayoutGroup : public Component {
 public:
  enum class Kind { Row, Column, Grid };

  explicit LayoutGroup(Kind kind = Kind::Row) : kind(kind) {}

  Kind kind;
  Vec2 spacing{0};  ///< A row uses x, a column y, a grid both.
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::TopLeft;

  /// Grids: every cell has this size, and each row holds this many cells; 0 fits as many as the width holds.
  Vec2 cellSize{100};
  int columns = 0;

  /// Resizes the node to its content on each axis that is set, about the node's pivot.
  bool fitWidth = false;
  bool fitHeight = false;

  /// Places the children now.
  void Rebuild();

  /// Rebuilds every group on the node and below it, the innermost first.
  static void RebuildAll(Node& node);

  /// The room that the children take, padding included.
  Vec2 ContentSize() const;

  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

 private:
  std::vector<Node*> Laid() const;
  int ColumnCount(int childCount) const;
  void Fit(Vec2 size);
  void Place(Node& child, Vec2 topLeft, Vec2 cell) const;
};

}  // namespace tavik
