// A bare SDL window with an OpenGL ES 3 context of the game's size, which clears and presents 60 times a
// second as the game's loop paces itself: the floor of what a window that shows anything moving costs.
// `bench/idle.sh` measures it beside the game, on the same display.
//
//     xvfb-run -a -s '-screen 0 800x1400x24' tavik-bench-bare-window

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <thread>

#include "bare_gl_window.h"

namespace {

constexpr double kFrameSeconds = 1 / 60.0;

double Uptime() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main() {
  SDL_Window* window = tavik::bench::OpenBareGlWindow("Bare window");
  if (!window) return 1;
  SDL_GL_SetSwapInterval(1);

  double due = Uptime();
  for (int frame = 0;; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    // A colour that changes, so that every frame shows something new.
    glClearColor(0.9f, 0.8f, static_cast<float>(frame % 60) / 60, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);

    due = std::max(due + kFrameSeconds, Uptime());
    std::this_thread::sleep_for(std::chrono::duration<double>(due - Uptime()));
  }
}
