/*
 * Sorts the triangles of a pass into batches of one state each, and joins the batches into a
 * single vertex stream when they are flushed. Beside the batches, Add keeps a second record of the
 * pieces and their vertices in the order they came. Both records last until Flush or Discard.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <limits>

namespace tavik {

// With no vertices the box stays inside out, from infinity to minus infinity, and overlaps
// nothing.
Batcher::Box Batcher::Box::Around(std::span<const GpuVertex> vertices) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Box box{kFar, kFar, -kFar, -kFar};
  for (const GpuVertex& vertex : vertices) {
    box.left = std::min(box.left, vertex.x);
    box.top = std::min(box.top, vertex.y);
    box.right = std::max(box.right, vertex.x);
    box.bottom = std::max(box.bottom, vertex.y);
  }
  return box;
}

Batcher::Box Batcher::Box::Union(const Box& a, const Box& b) {
  // A default box is a point at 0, 0 and would stretch the union to that corner if it were
  // counted.
  if (a.Area() <= 0) return b;
  if (b.Area() <= 0) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool Batcher::Box::Overlaps(const Box& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

void Batcher::Add(const GpuState& state, std::span<const GpuVertex> triangles) {
  const Box box = Box::Around(triangles);
  Batch& batch = BatchFor(state, box);
  batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
  batch.pieces.push_back(box);

  pieces_.push_back({state, box, static_cast<int>(inOrder_.size()), static_cast<int>(triangles.size())});
  inOrder_.insert(inOrder_.end(), triangles.begin(), triangles.end());
}

// Takes the earliest batch that can be reached, which leaves the most room for the pieces that follow.
Batcher::Batch& Batcher::BatchFor(const GpuState& state, const Box& box) {
  const auto overlaps = [&box](const Box& piece) { return piece.Overlaps(box); };
  Batch* found = nullptr;
  for (std::size_t index = used_; index-- > 0;) {
    Batch& batch = batches_[index];
    // The state is compared before the overlap, because a piece may join the very batch that it
    // overlaps: it is drawn after the pieces already there. It may not pass beneath that batch, so
    // the walk ends there.
    if (batch.state == state) found = &batch;
    if (index == 0 || std::any_of(batch.pieces.rbegin(), batch.pieces.rend(), overlaps)) break;
  }
  if (found) return *found;

  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state;
  batch.vertices.clear();
  batch.pieces.clear();
  return batch;
}

int Batcher::Flush(Gpu& gpu, const GpuPass& pass) {
  stream_.clear();
  calls_.clear();
  for (const Batch& batch : std::span(batches_).first(used_)) {
    calls_.push_back(
        {batch.state, static_cast<int>(stream_.size()), static_cast<int>(batch.vertices.size())});
    stream_.insert(stream_.end(), batch.vertices.begin(), batch.vertices.end());
  }
  // The stream and the calls hold copies, so the batches can be forgotten before the draw.
  Discard();
  gpu.Draw(pass, stream_, calls_);
  return static_cast<int>(calls_.size());
}

void Batcher::Discard() {
  used_ = 0;
  pieces_.clear();
  inOrder_.clear();
}

}  // namespace tavik
