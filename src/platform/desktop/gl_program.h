#pragma once

#include <GLES3/gl3.h>

#include "platform/gpu.h"

namespace tavik {

// The shaders of one GpuProgram, compiled and linked.
class GlProgram {
 public:
  explicit GlProgram(GpuProgram kind);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // A texture is drawn into upside down, so that its top row comes first as in every other.
  void Use(const GpuState& state, bool upsideDown) const;

 private:
  GLuint program;
  GLint upLocation = -1;
  GLint parametersLocation = -1;
};

}  // namespace tavik
