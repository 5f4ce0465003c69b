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

  // Makes the program current, with the parameters of `state`. A texture is drawn into upside down, so
  // that its top row comes first as in every other.
  void Use(const GpuState& state, bool upsideDown);

  // The same, when the program is known to be current already.
  void SetUniforms(const GpuState& state, bool upsideDown);

 private:
  GLuint program;
  GLint upLocation = -1;
  GLint parametersLocation = -1;

  // The values that the program holds, which need not be sent again.
  float up_ = 0;
  decltype(GpuState::parameters) parameters_{};
};

}  // namespace tavik
