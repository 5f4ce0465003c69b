/*
 * Chooses the GPU program for a material and packs colours into vertex bytes; without a texture
 * the material's shader is ignored.
 */
#include "engine/render/shading.h"

#include <algorithm>

namespace tavik {

GpuState StateFor(const MaterialProperties& material, const GpuTexture* texture) {
  if (!texture) return {.program = GpuProgram::Solid};

  GpuState state{.texture = texture};
  switch (material.shader) {
    case Shader::Plain:
    case Shader::Additive:
      break;
    case Shader::Bright:
    case Shader::HorizontalBlend: {
      const Color factor = material.brightColor * material.brightness;
      state.program = GpuProgram::Bright;
      state.parameters[0] = {factor.r, factor.g, factor.b, material.progress};
      break;
    }
    case Shader::Grey:
      state.program = GpuProgram::Grey;
      break;
    case Shader::Blur:
      // Samples with no distance between them would blur nothing, so the state stays as for Plain.
      if (material.texelSize == Vec2(0)) break;
      state.program = GpuProgram::Blur;
      state.parameters[0] = {material.texelSize.x, material.texelSize.y};
      break;
  }
  return state;
}

Pixel PremultipliedPixel(Color color, bool additive) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
  };
  // Alpha is limited before it scales the colour: (1, 0.5, 0, 0.5) gives the bytes 128, 64, 0,
  // 128, or 0 as the last when additive.
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace tavik
