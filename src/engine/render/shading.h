#pragma once

#include "engine/render/material.h"
#include "platform/gpu.h"

namespace tavik {

/// The program and parameters that draw `texture`, which may be null, with a material.
GpuState StateFor(const MaterialProperties& material, const GpuTexture* texture);

/// A colour as a vertex carries it. An additive one covers nothing, and so only adds its light.
Pixel PremultipliedPixel(Color color, bool additive = false);

}  // namespace tavik
