#include "engine/render/shown_picture.h"

#include <cstring>

#include "engine/render/versioned_gpu.h"

namespace tavik {
namespace {

/// How far ahead the comparison looks for the piece that it stands at, past pieces that came or went.
constexpr std::size_t kLookAhead = 8;

constexpr Batcher::Box kWholeView{0, 0, 1, 1};

std::span<const GpuVertex> VerticesOf(const Batcher::Piece& piece, std::span<const GpuVertex> vertices) {
  return vertices.subspan(piece.firstVertex, piece.vertexCount);
}

}  // namespace

bool ShownPicture::Same(const Piece& shown, std::span<const GpuVertex> shownVertices, const Piece& added,
                        std::span<const GpuVertex> addedVertices) const {
  if (shown.versions != added.versions || !(shown.piece.state == added.piece.state)) return false;
  const std::span<const GpuVertex> a = VerticesOf(shown.piece, shownVertices);
  const std::span<const GpuVertex> b = VerticesOf(added.piece, addedVertices);
  // Compared as bytes: the same bytes draw the same pixels.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

// Pairs the pieces of the two pictures in order, allowing for pieces that came or went. A pixel that no
// unpaired piece covers is drawn by the same pieces in the same order in both, stencil included, and so is
// the same: the boxes of the unpaired pieces hold every difference.
Batcher::Box ShownPicture::Take(Batcher& batcher) {
  const std::span<const GpuVertex> added = batcher.PieceVertices();
  taken_.clear();
  for (const Batcher::Piece& piece : batcher.Pieces()) {
    taken_.push_back(
        {piece,
         {VersionedGpu::VersionOf(piece.state.texture), VersionedGpu::VersionOf(piece.state.secondTexture)}});
  }

  Batcher::Box changed;
  if (!known_) {
    changed = kWholeView;
  } else {
    const auto same = [&](std::size_t old, std::size_t now) {
      return Same(pieces_[old], vertices_, taken_[now], added);
    };
    const auto include = [&changed](const Piece& piece) {
      changed = Batcher::Box::Union(changed, piece.piece.box);
    };
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < pieces_.size() && now < taken_.size()) {
      if (same(old, now)) {
        ++old;
        ++now;
        continue;
      }
      std::size_t ahead = 1;
      for (; ahead <= kLookAhead; ++ahead) {
        if (now + ahead < taken_.size() && same(old, now + ahead)) {
          for (; ahead > 0; --ahead) include(taken_[now++]);  // pieces that came
          break;
        }
        if (old + ahead < pieces_.size() && same(old + ahead, now)) {
          for (; ahead > 0; --ahead) include(pieces_[old++]);  // pieces that went
          break;
        }
      }
      if (ahead > kLookAhead) {  // a piece that changed
        include(pieces_[old++]);
        include(taken_[now++]);
      }
    }
    for (; old < pieces_.size(); ++old) include(pieces_[old]);
    for (; now < taken_.size(); ++now) include(taken_[now]);
  }

  std::swap(pieces_, taken_);
  batcher.SwapPieceVertices(vertices_);
  known_ = true;
  return changed;
}

}  // namespace tavik
