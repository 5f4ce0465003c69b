#pragma once

// The bare window that the benches hold the game against: SDL with an OpenGL ES 3 context of the game's
// size, and nothing of the game's own.

#include <SDL2/SDL.h>

namespace tavik::bench {

/// The game's canvas, which both windows of a comparison take.
inline constexpr int kWindowWidth = 720;
inline constexpr int kWindowHeight = 1280;

/// Opens the window and makes its context current. Answers null when either cannot be had.
inline SDL_Window* OpenBareGlWindow(const char* title) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return nullptr;
  return window;
}

}  // namespace tavik::bench
