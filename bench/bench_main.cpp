// Runs the benchmarks of the game on the simulated device and software GL. See docs/performance.md.
//
//     tavik-bench [whole] [frames|busiest [frames]|home [frames]|opening|levels|memory [levels]]...
//
// After `whole`, the games draw every frame whole, as a measure to compare with.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <filesystem>
#include <random>

#include <GLES2/gl2.h>

#include "bench.h"
#include "core/store/data_manager.h"
#include "play/game_manager.h"

namespace tavik::bench {

Game::Game()
    : folder_(std::filesystem::temp_directory_path() / fmt::format("tavik-bench-{}", std::random_device()())),
      driver_(std::make_unique<Driver>(SimulationOptions{.data = folder_})),
      window_(driver_->platform.window),
      renderer_(window_, redraw) {}

Game::~Game() {
  driver_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Game::ToHome() {
  driver_->Boot();
  driver_->Wait(3);
}

bool Game::ToLevel(int level) {
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
  if (!driver_->Execute(fmt::format("level {}", level)).at("ok")) return false;
  return driver_->WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30);
}

void Game::Frame() {
  driver_->RunFrames(1);
  Draw();
}

void Game::Finish() {
  glFinish();
}

}  // namespace tavik::bench

namespace {

// What a full run takes. Fewer are for profiling.
constexpr int kBusiestFrames = 1200;
constexpr int kHomeFrames = 1200;
constexpr int kMemoryLevels = 200;

/// The number that follows `parts[index]`, which it then passes over, or `otherwise`.
int CountAfter(const std::vector<std::string>& parts, std::size_t& index, int otherwise) {
  if (index + 1 >= parts.size()) return otherwise;
  const int count = std::atoi(parts[index + 1].c_str());
  if (count <= 0) return otherwise;
  ++index;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::err);
  std::vector<std::string> parts(argv + 1, argv + argc);
  if (parts.empty()) parts = {"frames", "levels", "memory"};
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    if (part == "whole") tavik::bench::Game::redraw = tavik::Renderer::Redraw::Whole;
    if (part == "frames") tavik::bench::BenchFrames();
    if (part == "busiest") tavik::bench::BenchBusiestFrames(CountAfter(parts, index, kBusiestFrames));
    if (part == "home") tavik::bench::BenchHomeFrames(CountAfter(parts, index, kHomeFrames));
    if (part == "levels") tavik::bench::BenchLevels();
    if (part == "opening") tavik::bench::BenchHomeOpening();
    if (part == "memory") tavik::bench::BenchMemory(CountAfter(parts, index, kMemoryLevels));
  }
}
