/*
 * Measures and places the active children of a node as a row, a column or a grid. `Rebuild` first
 * resizes the node to `ContentSize` where that is asked for, then aligns the block of children in
 * the padded rectangle and steps through it, handing each child and its cell to `Place`. Nothing
 * is kept between calls: `Laid` gathers the children afresh, so a child that is hidden or resized
 * counts from the next rebuild on.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace tavik {
namespace {

/// How far along the free room a child of this alignment lies: 0 at the left or top, 1 at the right or
/// bottom.
Vec2 AlignmentShare(ChildAlignment alignment) {
  // Relies on the enum listing the alignments row by row, three to a row: BottomLeft is 6, so
  // column 0 and row 2, a share of (0, 1).
  const int index = static_cast<int>(alignment);
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

Vec2 ShownSize(const Node& node) {
  // Children are measured with their own scale, in the units of the group's node; rotation is not
  // counted.
  return node.Size() * Vec2(node.LocalScale());
}

}  // namespace

std::vector<Node*> LayoutGroup::Laid() const {
  std::vector<Node*> laid;
  for (const auto& child : node().Children()) {
    if (child->IsActive()) laid.push_back(child.get());
  }
  return laid;
}

int LayoutGroup::ColumnCount(int childCount) const {
  if (columns > 0) return columns;
  const float width = node().Size().x - padding.left - padding.right;
  // n cells need only n - 1 gaps, so one gap is added to the width: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
  // At least 1, because callers divide by it, and no more than there are children, so that a short
  // grid is measured and aligned without empty columns.
  return std::max(1, std::min(fit, std::max(childCount, 1)));
}

Vec2 LayoutGroup::ContentSize() const {
  const std::vector<Node*> laid = Laid();
  const Vec2 pad(padding.left + padding.right, padding.top + padding.bottom);
  if (laid.empty()) return pad;

  Vec2 size(0);
  // The empty case has returned above; the unsigned `size() - 1` would wrap around on it.
  const float gaps = static_cast<float>(laid.size() - 1);
  switch (kind) {
    case Kind::Row:
      for (const Node* child : laid)
        size = {size.x + ShownSize(*child).x, std::max(size.y, ShownSize(*child).y)};
      size.x += spacing.x * gaps;
      break;
    case Kind::Column:
      for (const Node* child : laid)
        size = {std::max(size.x, ShownSize(*child).x), size.y + ShownSize(*child).y};
      size.y += spacing.y * gaps;
      break;
    case Kind::Grid: {
      const int count = static_cast<int>(laid.size());
      const int across = ColumnCount(count);
      // Rounds up, so that a last row that is not full counts: 7 children in 3 columns give (7 +
      // 2) / 3 = 3 rows.
      const int down = (count + across - 1) / across;
      size = Vec2(across, down) * cellSize + Vec2(across - 1, down - 1) * spacing;
      break;
    }
  }
  return size + pad;
}

void LayoutGroup::Fit(Vec2 size) {
  Node& self = node();
  self.SetSize({fitWidth ? size.x : self.Size().x, fitHeight ? size.y : self.Size().y});
}

// `topLeft` is the corner of the child's cell in the node's space, y up.
void LayoutGroup::Place(Node& child, Vec2 topLeft, Vec2 cell) const {
  const Vec2 size = ShownSize(child);
  const Vec2 share = AlignmentShare(childAlignment);
  // y points up, so moving down within the cell is negative: a child 40 high, centred in a cell of
  // 100, starts 30 below its top.
  const Vec2 cornerInCell{(cell.x - size.x) * share.x, -(cell.y - size.y) * share.y};
  const Vec2 corner = topLeft + cornerInCell;  // the child's top left
  const Vec2 pivot = child.Pivot();
  // A node's position is that of its pivot, whose y counts from the bottom, hence `1 - pivot.y`
  // when measuring down from the top.
  const Vec2 position{corner.x + size.x * pivot.x, corner.y - size.y * (1 - pivot.y)};
  child.SetLocalPosition(position.x, position.y);
}

void LayoutGroup::Rebuild() {
  // Comes before `LocalRect` is read, since the new size moves the edges that the children are
  // placed from.
  if (fitWidth || fitHeight) Fit(ContentSize());

  const std::vector<Node*> laid = Laid();
  if (laid.empty()) return;

  const Rect rect = node().LocalRect();
  const Vec2 inner{rect.Size().x - padding.left - padding.right,
                   rect.Size().y - padding.top - padding.bottom};
  const Vec2 content = ContentSize() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
  // When the content is larger than the room, the difference is negative: centred content then
  // sticks out equally on both sides, top left content only to the right and below.
  const Vec2 share = AlignmentShare(childAlignment);
  // The top left of the block of children, aligned in the room inside the padding.
  Vec2 origin{rect.min.x + padding.left + (inner.x - content.x) * share.x,
              rect.max.y - padding.top - (inner.y - content.y) * share.y};

  switch (kind) {
    case Kind::Row:
      for (Node* child : laid) {
        // The cell is as high as the tallest child, so the same alignment also sets where shorter
        // children lie across the row.
        Place(*child, origin, {ShownSize(*child).x, content.y});
        origin.x += ShownSize(*child).x + spacing.x;
      }
      break;
    case Kind::Column:
      for (Node* child : laid) {
        Place(*child, origin, {content.x, ShownSize(*child).y});
        origin.y -= ShownSize(*child).y + spacing.y;
      }
      break;
    case Kind::Grid: {
      const int across = ColumnCount(static_cast<int>(laid.size()));
      for (std::size_t i = 0; i < laid.size(); ++i) {
        const int column = static_cast<int>(i) % across;
        const int row = static_cast<int>(i) / across;
        const Vec2 cell(static_cast<float>(column), static_cast<float>(row));
        Place(*laid[i], origin + Vec2(cell.x * (cellSize.x + spacing.x), -cell.y * (cellSize.y + spacing.y)),
              cellSize);
      }
      break;
    }
  }
}

void LayoutGroup::RebuildAll(Node& node) {
  std::vector<LayoutGroup*> groups = node.GetAllInChildren<LayoutGroup>();
  // A group's size must be settled before the group around it measures it, so the list is walked
  // from its end.
  std::ranges::reverse(groups);
  for (LayoutGroup* group : groups) group->Rebuild();
}

}  // namespace tavik
