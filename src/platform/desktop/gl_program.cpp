/*
 * Builds the GL program for one kind of drawing from a common vertex shader, a common fragment
 * head and a short body for the kind, then keeps its uniforms in step with the batches.
 * SetUniforms compares with the values last sent and skips equal ones, which works only because
 * nobody else writes these uniforms. Uniforms go to the current program, hence the glUseProgram
 * before them.
 */
#include "platform/desktop/gl_program.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace tavik {
namespace {

// Positions run from 0 to 1 from the top left. With `up` 1, (0.25, 0.25) becomes (-0.5, 0.5) in
// GL's clip space; with -1 it becomes (-0.5, -0.5), which turns the image over.
constexpr const char* kVertexShader = R"(#version 300 es
  layout(location = 0) in vec2 inPosition;
  layout(location = 1) in vec2 inUv;
  layout(location = 2) in vec4 inColor;
  uniform float up;
  out vec2 uv;
  out vec4 color;

  void main() {
    uv = inUv;
    color = inColor;
    gl_Position = vec4(inPosition.x * 2.0 - 1.0, (1.0 - inPosition.y * 2.0) * up, 0.0, 1.0);
  })";

constexpr const char* kFragmentHead = R"(#version 300 es
  precision highp float;
  uniform highp sampler2D first;
  uniform highp sampler2D second;
  uniform vec4 parameters[5];
  in vec2 uv;
  in vec4 color;
  out vec4 result;

  vec4 Brighten(vec4 pixel) {
    return vec4(min(pixel.rgb * parameters[0].rgb, pixel.a), pixel.a);
  }

  // The picture that lies at `area` of its page and at `place` of the quad.
  vec4 Placed(highp sampler2D page, vec4 area, vec4 place) {
    vec2 at = (uv - place.xy) / place.zw;
    vec2 inside = step(0.0, at) * step(at, vec2(1.0));
    return texture(page, area.xy + at * area.zw) * inside.x * inside.y;
  }
)";

const char* FragmentBody(GpuProgram kind) {
  switch (kind) {
    case GpuProgram::Solid:
      return "result = color;";
    case GpuProgram::Copy:
      return "result = texture(first, uv);";
    case GpuProgram::Textured:
      return "result = texture(first, uv) * color;";
    case GpuProgram::Cutout:
      return R"(
        result = texture(first, uv);
        if (result.a < 0.5) discard;)";
    case GpuProgram::Grey:
      return R"(
        vec4 pixel = texture(first, uv);
        result = vec4(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.a) * color;)";
    case GpuProgram::Bright:
      return "result = Brighten(texture(first, uv)) * color;";
    // The weights are 1 8 28 56 70 56 28 8 1, over 256. Linear filtering fetches two neighbours at
    // once: 56 and 28 at distances 1 and 2 merge into 84 at 4/3, 8 and 1 at 3 and 4 into 9 at
    // 28/9.
    case GpuProgram::Blur:
      // Nine binomial weights in five samples, each outer one falling between two pixels.
      return R"(
        vec2 inner = parameters[0].xy * (4.0 / 3.0);
        vec2 outer = parameters[0].xy * (28.0 / 9.0);
        result = (texture(first, uv) * 70.0 +
                  (texture(first, uv - inner) + texture(first, uv + inner)) * 84.0 +
                  (texture(first, uv - outer) + texture(first, uv + outer)) * 9.0) / 256.0 * color;)";
    // The edge starts beyond the left side and ends beyond the right. At 0 `share` is 0 everywhere
    // and shows `second`; at 1 it is 1 everywhere and shows `first`; at 0.5 the two blend between
    // uv.x 0.4 and 0.6.
    case GpuProgram::Wipe:
      return R"(
        const float edge = 0.2;
        float share = smoothstep(0.0, edge, parameters[0].a * (1.0 + edge) - uv.x);
        vec4 pixel = mix(Placed(second, parameters[2], parameters[4]),
                         Placed(first, parameters[1], parameters[3]), share);
        result = Brighten(pixel) * color;)";
  }
  return "";
}

// A failed compilation is not reported here but makes the link fail, which the constructor checks.
// The deletion only marks the shader, which lives on while attached.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(GpuProgram kind) : program(glCreateProgram()) {
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, fmt::format("{}void main() {{{}}}", kFragmentHead, FragmentBody(kind)));
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[256] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
  }

  glUseProgram(program);
  // `first` keeps the default unit 0. A body that does not use a uniform yields location -1, which
  // GL ignores.
  glUniform1i(glGetUniformLocation(program, "second"), 1);
  upLocation = glGetUniformLocation(program, "up");
  parametersLocation = glGetUniformLocation(program, "parameters");
}

GlProgram::~GlProgram() {
  glDeleteProgram(program);
}

void GlProgram::Use(const GpuState& state, bool upsideDown) {
  glUseProgram(program);
  SetUniforms(state, upsideDown);
}

void GlProgram::SetUniforms(const GpuState& state, bool upsideDown) {
  const float up = upsideDown ? -1.0f : 1.0f;
  // `up_` starts at 0, which is neither direction, so the first call always sends it.
  if (up != up_) {
    up_ = up;
    glUniform1f(upLocation, up);
  }
  if (state.parameters != parameters_) {
    parameters_ = state.parameters;
    glUniform4fv(parametersLocation, static_cast<GLsizei>(parameters_.size()), parameters_[0].data());
  }
}

}  // namespace tavik
