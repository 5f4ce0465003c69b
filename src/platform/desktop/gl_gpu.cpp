/*
 * Carries out passes of triangle batches with OpenGL ES 3. Draw binds the target's framebuffer,
 * clears what the pass needs cleared, uploads the vertices into the one shared buffer and then
 * walks the batches, sending only the state that changes from one to the next. Ordinary targets
 * are drawn upside down so that their rows lie in memory as those of an uploaded picture do, while
 * canvases keep the window's row order, which lets ShowCanvas copy them without turning them. GL
 * state outlives the calls, so the order of bindings matters: MakeTarget leaves its framebuffer
 * bound for the Clear that follows, and the vertex buffer stays bound from the constructor on.
 */
#include "platform/desktop/gl_gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>

#include "platform/desktop/gl_program.h"

namespace tavik {
namespace {

// Owns its GL objects. The names that MakeTarget has not filled stay 0, which the glDelete calls
// ignore.
class GlTexture : public GpuTexture {
 public:
  // Null `pixels` reserve the storage but leave its contents undefined, so a target has to be
  // cleared before it is read.
  GlTexture(PixelSize size, const Pixel* pixels) : size(size) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default filter for shrinking expects mipmaps. There are none here, and without this
    // line the texture would count as incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  ~GlTexture() override {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &name);
  }

  PixelSize Size() const override { return size; }

  void Update(const Picture& picture, PixelRect area) override {
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows of the area lie a whole picture width apart in memory. For an area 10 wide in a picture
    // 100 wide, GL reads 10 pixels and then moves on by 100 from the start of that row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.size.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &picture.At(area.x, area.y));
    // With 0 the rows are taken to be as wide as the upload, which the constructor counts on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  // Kept out of the constructor so that the destructor frees the names when this throws: by then
  // the object is complete and has an owner.
  void MakeTarget() {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("The graphics driver cannot draw into a texture");
    }
  }

  // The cast is unchecked, so the texture must come from this Gpu. Null gives 0, which unbinds.
  static GLuint NameOf(const GpuTexture* texture) {
    return texture ? static_cast<const GlTexture*>(texture)->name : 0;
  }

  // Null gives 0, the window's own framebuffer. Any other texture must have been through
  // MakeTarget.
  static GLuint FramebufferOf(const GpuTexture* texture) {
    return texture ? static_cast<const GlTexture*>(texture)->framebuffer : 0;
  }

  // Whether a pass into it is drawn as into the window, bottom row first. Null stands for the window.
  static bool IsUpright(const GpuTexture* texture) {
    return !texture || static_cast<const GlTexture*>(texture)->upright;
  }

  bool upright = false;  // A canvas for the window.

 private:
  PixelSize size;
  GLuint name = 0;
  GLuint framebuffer = 0;
  GLuint stencil = 0;
};

void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

// The window counts its rows from the bottom, as its canvases do. Other textures are drawn into upside
// down, and so from the top.
PixelRect ToGl(PixelRect rect, const GpuPass& pass) {
  // In a target 600 high, a rectangle at y 50 with height 100 starts at 600 - 50 - 100 = 450 from
  // the bottom.
  if (GlTexture::IsUpright(pass.target)) rect.y = pass.targetSize.height - rect.y - rect.height;
  return rect;
}

// Rectangles that do not meet give a size of 0, not a negative one, which glScissor would refuse,
// keeping the box it had. Spans 0 to 10 and 20 to 30 give x 20 and width max(10 - 20, 0) = 0.
PixelRect Intersection(PixelRect a, PixelRect b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {x, y, std::max(right - x, 0), std::max(bottom - y, 0)};
}

// The clip of the pass holds for every batch and can only narrow a batch's own scissor. With
// neither, the test is off.
void SetScissor(std::optional<PixelRect> scissor, const GpuPass& pass) {
  if (pass.clip) scissor = scissor ? Intersection(*scissor, *pass.clip) : *pass.clip;
  SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
  if (scissor) {
    const PixelRect rect = ToGl(*scissor, pass);
    glScissor(rect.x, rect.y, rect.width, rect.height);
  }
}

// The tables are indexed by the enum values, so their order must follow that of the enumerators. A
// batch that writes the stencil leaves the colours untouched, and only pixels that pass the test
// change the stencil.
void ApplyStencil(const GpuStencil& stencil) {
  constexpr GLenum kTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
  constexpr GLenum kWrites[] = {GL_KEEP, GL_INCR, GL_DECR};

  SetEnabled(GL_STENCIL_TEST, stencil != GpuStencil{});
  glStencilFunc(kTests[static_cast<int>(stencil.test)], stencil.reference, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, kWrites[static_cast<int>(stencil.write)]);
  const bool colors = stencil.write == GpuStencil::Write::Keep;
  glColorMask(colors, colors, colors, colors);
}

void Clear(const GpuPass& pass, std::span<const GpuBatch> batches) {
  // glClear obeys the scissor and the colour mask, so what the last batch left in them is replaced
  // first. The clear then stays within the clip of the pass.
  SetScissor(std::nullopt, pass);
  ApplyStencil({});

  GLbitfield buffers = 0;
  if (pass.clear) {
    const auto [r, g, b, a] = *pass.clear;
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  // The stencil is cleared once for the pass, not for each batch, so that later batches can test
  // what earlier ones wrote.
  const auto usesStencil = [](const GpuBatch& batch) { return batch.state.stencil != GpuStencil{}; };
  if (std::ranges::any_of(batches, usesStencil)) buffers |= GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  if (buffers) glClear(buffers);
}

class GlGpu : public Gpu {
 public:
  GlGpu() {
    glGenBuffers(1, &vertexBuffer);
    // Nothing else binds an array buffer, so the glBufferData in Draw reaches this one.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, x));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, u));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    // Expects colours already multiplied by their alpha: white at half opacity is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  ~GlGpu() override { glDeleteBuffers(1, &vertexBuffer); }

  std::unique_ptr<GpuTexture> CreateTexture(const Picture& picture) override {
    return std::make_unique<GlTexture>(picture.size, picture.pixels.data());
  }

  std::unique_ptr<GpuTexture> CreateTarget(PixelSize size) override {
    auto target = std::make_unique<GlTexture>(size, nullptr);
    target->MakeTarget();
    // Runs on the framebuffer that MakeTarget left bound. The pass names no target and so counts
    // as upright, which makes no difference without a clip.
    Clear({.targetSize = size, .clear = Pixel{}}, {});
    return target;
  }

  std::unique_ptr<GpuTexture> CreateCanvas(PixelSize size) override {
    auto canvas = std::make_unique<GlTexture>(size, nullptr);
    canvas->upright = true;
    canvas->MakeTarget();
    Clear({.targetSize = size, .clear = Pixel{}}, {});
    return canvas;
  }

  void Draw(const GpuPass& pass, std::span<const GpuVertex> vertices,
            std::span<const GpuBatch> batches) override {
    glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::FramebufferOf(pass.target));
    const PixelRect viewport = ToGl(pass.viewport, pass);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(pass, batches);

    // Gives the buffer new storage for each pass, so that the driver need not wait for draws that
    // still read the old vertices.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Null makes the first batch set everything, since Clear and earlier passes have changed the
    // state.
    const GpuState* previous = nullptr;
    for (const GpuBatch& batch : batches) {
      Apply(batch.state, previous, pass);
      glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
      previous = &batch.state;
    }
  }

  Picture ReadPixels(const GpuTexture& target) override {
    return Read(GlTexture::FramebufferOf(&target), target.Size(), GlTexture::IsUpright(&target));
  }

  void ShowCanvas(const GpuTexture& canvas, PixelRect area) override {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTexture::FramebufferOf(&canvas));
    // Reading and drawing stay bound apart until the next GL_FRAMEBUFFER binding, which sets both;
    // Draw, Read and MakeTarget each make one before they touch pixels.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);  // which a blit obeys
    // `area` counts from the top and the blit from the bottom. Source and destination share their
    // coordinates, so canvas and window meet at the bottom left corner.
    const int bottom = canvas.Size().height - area.y - area.height;
    const int top = bottom + area.height;
    glBlitFramebuffer(area.x, bottom, area.x + area.width, top, area.x, bottom, area.x + area.width, top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  Picture ReadWindow(PixelSize size) override { return Read(0, size, true); }

 private:
  // The pixels of a framebuffer, top row first. GL gives the bottom row first, which is the top row of a
  // texture drawn upside down.
  static Picture Read(GLuint framebuffer, PixelSize size, bool upright) {
    Picture picture(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    if (upright) {
      // Swaps rows from the outside in. Of 5 rows, 0 trades with 4 and 1 with 3, and the middle
      // one stays.
      for (int y = 0; y < size.height / 2; ++y) {
        Pixel* row = &picture.At(0, y);
        std::swap_ranges(row, row + size.width, &picture.At(0, size.height - 1 - y));
      }
    }
    return picture;
  }

  static void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes the offset into the bound buffer as a pointer.
    const void* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    // Only the colour bytes are normalized, 0 to 255 becoming 0 to 1; floats arrive as they are.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex), start);
  }

  // Sets what differs from the state of the batch before, in the same pass, or all when there is none.
  void Apply(const GpuState& state, const GpuState* previous, const GpuPass& pass) {
    // The program is built in place, and only if the map lacks it. A new one always differs from
    // that of the batch before, so Use follows.
    GlProgram& program = programs.try_emplace(state.program, state.program).first->second;
    const bool upsideDown = !GlTexture::IsUpright(pass.target);
    if (!previous || previous->program != state.program) {
      program.Use(state, upsideDown);
    } else {
      program.SetUniforms(state, upsideDown);
    }

    if (!previous || previous->secondTexture != state.secondTexture) {
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, GlTexture::NameOf(state.secondTexture));
      // Unit 0 must be active again, because the binding below and those in GlTexture go to
      // whichever unit is active.
      glActiveTexture(GL_TEXTURE0);
    }
    if (!previous || previous->texture != state.texture) {
      glBindTexture(GL_TEXTURE_2D, GlTexture::NameOf(state.texture));
    }

    if (!previous || previous->blend != state.blend) SetEnabled(GL_BLEND, state.blend);
    if (!previous || previous->stencil != state.stencil) ApplyStencil(state.stencil);
    if (!previous || previous->scissor != state.scissor) SetScissor(state.scissor, pass);
  }

  GLuint vertexBuffer = 0;
  std::map<GpuProgram, GlProgram> programs;  // Each is compiled when it is first used.
};

}  // namespace

std::unique_ptr<Gpu> CreateGlGpu() {
  return std::make_unique<GlGpu>();
}

}  // namespace tavik
