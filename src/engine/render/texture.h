#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "platform/picture.h"

namespace tavik {

class Gpu;
class GpuTexture;

/// Something to draw with. It needs no GPU until it is drawn; the renderer keeps the GPU's copy.
class Texture : public Object {
 public:
  /// Makes `copy` when it is null, and brings it up to date. `density` is window pixels to a screen unit.
  virtual void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) = 0;

  /// Whether `Upload` can make the same again, so that a copy may be dropped while it is not in use.
  virtual bool IsRestorable() const { return true; }

  /// Starts, on a thread of its own, the part of the first `Upload` at `density` that needs no GPU (reading
  /// and decoding a file), for a texture that is about to be drawn. By default there is none.
  virtual void Prepare(float /*density*/) {}
  /// Lets go of what `Prepare` made, for a texture that was not drawn after all.
  virtual void ForgetPrepared() {}
};

/// A texture whose pixels are kept in memory, where they can be changed. Its alpha is premultiplied.
class PictureTexture : public Texture {
 public:
  explicit PictureTexture(Picture premultiplied) : picture_(std::move(premultiplied)) {}

  PixelSize Size() const { return picture_.size; }

  /// The picture, for changing the pixels of `area` and no others.
  Picture& Edit(PixelRect area);

  Rect UvOf(PixelRect area) const;

  void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) override;

 private:
  Picture picture_;
  std::optional<PixelRect> edited_;
};

/// Turns straight alpha, as files have it, into premultiplied alpha.
Picture Premultiplied(Picture picture);

/// The texture coordinates of an area that is counted from the top left of a texture of `size`.
Rect UvOfArea(Vec2 topLeft, Vec2 areaSize, Vec2 size);

}  // namespace tavik
