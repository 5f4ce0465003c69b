#pragma once

#include <memory>
#include <string>

#include "platform/gpu.h"

struct SDL_Window;

namespace tavik {

// An SDL window with its OpenGL ES 3 context. There is one at a time.
class GlSurface {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // Throws std::runtime_error, with a line for the player, when it cannot be had.
  GlSurface(Kind kind, const std::string& title, PixelSize size);

  SDL_Window* Handle() const { return window.get(); }
  Gpu& GetGpu() const { return *gpu; }

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  std::unique_ptr<Gpu> gpu;
};

}  // namespace tavik
