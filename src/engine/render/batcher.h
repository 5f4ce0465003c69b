#pragma once

#include <span>
#include <vector>

#include "platform/gpu.h"

namespace tavik {

/// Gathers the triangles of one pass into few draw calls. A piece joins an earlier batch of the same state
/// when it overlaps nothing that is drawn in between, so the picture is the same as if drawn in order.
class Batcher {
 public:
  struct Box;
  /// One call of `Add`.
  struct Piece;

  void Add(const GpuState& state, std::span<const GpuVertex> triangles);
  /// Draws and forgets all that was added. Returns the number of draw calls.
  int Flush(Gpu& gpu, const GpuPass& pass);
  /// Forgets all that was added, and draws nothing.
  void Discard();

  /// What was added since the last flush, in the order it came, and the vertices that the pieces count in.
  std::span<const Piece> Pieces() const { return pieces_; }
  std::span<const GpuVertex> PieceVertices() const { return inOrder_; }
  /// Hands those vertices over for `other`, whose are forgotten at the next flush or discard, like the
  /// pieces.
  void SwapPieceVertices(std::vector<GpuVertex>& other) { inOrder_.swap(other); }

  /// A part of the viewport, in the coordinates of GpuVertex.
  struct Box {
    static Box Around(std::span<const GpuVertex> vertices);
    bool Overlaps(const Box& other) const;
    bool IsInView() const { return Overlaps({0, 0, 1, 1}); }
    float Area() const { return (right - left) * (bottom - top); }

    /// The smallest box around both.
    static Box Union(const Box& a, const Box& b);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  struct Piece {
    GpuState state;
    Box box;
    int firstVertex = 0;  // In PieceVertices.
    int vertexCount = 0;
  };

 private:
  struct Batch {
    GpuState state;
    std::vector<GpuVertex> vertices;
    std::vector<Box> pieces;
  };

  Batch& BatchFor(const GpuState& state, const Box& box);

  std::vector<Batch> batches_;  // Those past `used_` are kept for their memory.
  std::size_t used_ = 0;
  std::vector<GpuVertex> stream_;
  std::vector<GpuBatch> calls_;
  std::vector<Piece> pieces_;
  std::vector<GpuVertex> inOrder_;
};

}  // namespace tavik
