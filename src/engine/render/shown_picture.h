#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/batcher.h"

namespace tavik {

/// What a target shows, piece by piece as a batcher gathered it, so that a new picture can be told from it by
/// what it would be drawn with: the same pieces, in the same order, of the same vertices, state and
/// textures at the same versions, draw the same pixels.
class ShownPicture {
 public:
  /// The part of the view where a picture of the pieces in `batcher` would differ from the one shown, in the
  /// coordinates of GpuVertex: all of it when there is nothing to compare with, and none (an empty box) when
  /// the two are the same. The new picture is then the one shown: its vertices are taken from the batcher,
  /// which keeps its batches to draw.
  Batcher::Box Take(Batcher& batcher);

  /// The next picture is taken to differ everywhere.
  void Forget() { known_ = false; }

 private:
  struct Piece {
    Batcher::Piece piece;
    std::array<std::uint64_t, 2> versions{};  // Of its textures.
  };

  bool Same(const Piece& shown, std::span<const GpuVertex> shownVertices, const Piece& added,
            std::span<const GpuVertex> addedVertices) const;

  std::vector<Piece> pieces_;
  std::vector<GpuVertex> vertices_;
  std::vector<Piece> taken_;  // Those of the new picture, kept for their memory.
  bool known_ = false;
};

}  // namespace tavik
