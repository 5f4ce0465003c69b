#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/picture.h"

namespace tavik {

// Pixels held by the GPU, with premultiplied alpha. It must not outlive the Gpu that made it.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;

  virtual PixelSize Size() const = 0;
  // Copies `area` of a picture of the texture's own size.
  virtual void Update(const Picture& picture, PixelRect area) = 0;
};

// Both points run from (0, 0) at the top left to (1, 1): `x, y` across the viewport, `u, v` across the
// texture.
struct GpuVertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  Pixel color;  // Premultiplied, so that a colour without alpha adds light.
};

// What becomes of a pixel, and what each program reads from `GpuState::parameters`.
enum class GpuProgram {
  Solid,     // The vertex colour alone.
  Copy,      // The texture alone.
  Textured,  // The texture times the vertex colour, as all below.
  Cutout,    // Leaves out what is nearly transparent, for the stencil's sake.
  Grey,      // Without hue.
  Bright,    // [0]: a factor for red, green and blue.
  Blur,      // [0]: the step between samples, in texture coordinates.
  // Wipes from the second texture to the first. [0]: the factor of Bright, then the progress.
  // [1], [2]: the corner and size of each picture in its texture. [3], [4]: the same within the quad, which
  // `u, v` run across.
  Wipe,
};

struct GpuStencil {
  enum class Test { Always, Equal, NotEqual };
  enum class Write { Keep, Increment, Decrement };

  Test test = Test::Always;
  int reference = 0;
  Write write = Write::Keep;  // A draw that writes the stencil leaves the colours alone.

  bool operator==(const GpuStencil&) const = default;
};

// Everything that the triangles of one draw call have in common.
struct GpuState {
  GpuProgram program = GpuProgram::Textured;
  const GpuTexture* texture = nullptr;
  const GpuTexture* secondTexture = nullptr;
  std::array<std::array<float, 4>, 5> parameters{};
  bool blend = true;
  GpuStencil stencil;
  std::optional<PixelRect> scissor;  // In pixels of the target.

  bool operator==(const GpuState&) const = default;
};

// A run of vertices, three to a triangle. Triangles show from both sides.
struct GpuBatch {
  GpuState state;
  int firstVertex = 0;
  int vertexCount = 0;
};

struct GpuPass {
  GpuTexture* target = nullptr;  // One made by CreateTarget or CreateCanvas, or null for the window.
  PixelSize targetSize;
  PixelRect viewport;
  std::optional<Pixel> clear;  // Fills the whole target first, or all of `clip`.
  // Only these pixels of the target are touched, by the clear and by every batch within its own scissor. In
  // pixels of the target, as a scissor.
  std::optional<PixelRect> clip;
};

class Gpu {
 public:
  virtual ~Gpu() = default;

  virtual std::unique_ptr<GpuTexture> CreateTexture(const Picture& picture) = 0;
  // A transparent texture that can be drawn into, with a stencil of its own.
  virtual std::unique_ptr<GpuTexture> CreateTarget(PixelSize size) = 0;
  // A target that holds a picture for the window: it is drawn into exactly as the window is, pixel for
  // pixel, and shown by ShowCanvas. It is not for drawing with.
  virtual std::unique_ptr<GpuTexture> CreateCanvas(PixelSize size) = 0;

  // Draws the batches in order, one draw call each. The stencil starts at zero.
  virtual void Draw(const GpuPass& pass, std::span<const GpuVertex> vertices,
                    std::span<const GpuBatch> batches) = 0;
  virtual Picture ReadPixels(const GpuTexture& target) = 0;

  // Copies `area` of a canvas of the window's size into the window, which is then ready to be presented. In
  // pixels from the top left.
  virtual void ShowCanvas(const GpuTexture& canvas, PixelRect area) = 0;
  // What has been drawn into the window, of `size`, top row first.
  virtual Picture ReadWindow(PixelSize size) = 0;
};

}  // namespace tavik
