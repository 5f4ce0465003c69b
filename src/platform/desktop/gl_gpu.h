#pragma once

#include <memory>

#include "platform/gpu.h"

namespace tavik {

// Draws with the OpenGL ES 3 context that is current, which must outlive it.
std::unique_ptr<Gpu> CreateGlGpu();

}  // namespace tavik
