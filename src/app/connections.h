#pragma once

namespace tavik {

/// Connects what the core raises to the folders above it. Once, before the first scene.
void ConnectLayers();

}  // namespace tavik
