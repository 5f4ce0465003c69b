// One frame's stepping and drawing on the busiest level, the home and the map.

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bench.h"
#include "measure.h"
#include "play/game_manager.h"

namespace tavik::bench {
namespace {

constexpr int kFrames = 1200;           // 20 s of play
constexpr int kFramesBetweenTaps = 40;  // so that cards are flying for much of the time
constexpr double kStepAndBatchBound = 1;
constexpr double kDrawCallBound = 40;
constexpr double kFrameBound = 1000.0 / 60;

struct FrameFigures {
  Sample step;          // the world's frame
  Sample stepAndBatch;  // and building the batches: the vertices and the list of draws ready for GL
  Sample gl;            // handing them to GL: the upload, the state, GL's vertex work in this thread
  Sample stepBatchAndGl;
  Sample frame;  // and waiting for software GL to finish the picture
  int mostDrawCalls = 0;
  int drawn = 0;  // frames that showed something new
};

void Press(Driver& driver, WindowEvent::Type type, std::optional<Vec2> point) {
  if (point) driver.platform.window.Push({.type = type, .x = point->x, .y = point->y});
}

/// Runs frames as the window would, with a tap now and then from `tapPoint`.
FrameFigures Measure(Game& game, const std::function<std::optional<Vec2>()>& tapPoint, int frames = kFrames) {
  FrameFigures figures;
  Driver& driver = game.driver();
  game.TakeGlMilliseconds();
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % kFramesBetweenTaps == 0) Press(driver, WindowEvent::Type::PointerDown, tapPoint());
    if (frame % kFramesBetweenTaps == 1) Press(driver, WindowEvent::Type::PointerUp, tapPoint());
    const auto start = Clock::now();
    driver.RunFrames(1);
    figures.step.values.push_back(MillisecondsSince(start));
    if (game.Submit()) ++figures.drawn;
    const double submitted = MillisecondsSince(start);
    const double gl = game.TakeGlMilliseconds();
    figures.stepAndBatch.values.push_back(submitted - gl);
    figures.gl.values.push_back(gl);
    figures.stepBatchAndGl.values.push_back(submitted);
    game.Finish();
    figures.frame.values.push_back(MillisecondsSince(start));
    figures.mostDrawCalls = std::max(figures.mostDrawCalls, game.DrawCalls());
  }
  return figures;
}

void Print(std::string where, const FrameFigures& figures) {
  if (Game::redraw == Renderer::Redraw::Whole) where += ", drawn whole";
  Report(where + ": step and batches, 99th percentile", figures.stepAndBatch.Percentile(0.99), "ms",
         kStepAndBatchBound);
  Report(where + ": step and batches, median", figures.stepAndBatch.Median(), "ms", kStepAndBatchBound);
  Report(where + ": step alone, 99th percentile", figures.step.Percentile(0.99), "ms", kStepAndBatchBound);
  Report(where + ": step alone, median", figures.step.Median(), "ms", kStepAndBatchBound);
  Note(where + ": handing to GL, 99th pct", figures.gl.Percentile(0.99), "ms");
  Note(where + ": handing to GL, median", figures.gl.Median(), "ms");
  Note(where + ": step, batches and GL, 99th pct", figures.stepBatchAndGl.Percentile(0.99), "ms");
  Note(where + ": step, batches and GL, median", figures.stepBatchAndGl.Median(), "ms");
  Report(where + ": whole frame on software GL, 99th pct", figures.frame.Percentile(0.99), "ms", kFrameBound);
  Report(where + ": frames a second on software GL", 1000 / figures.frame.Mean(), "fps", 60, false);
  Report(where + ": draw calls, most in a frame", figures.mostDrawCalls, "", kDrawCallBound);
  Note(where + ": frames drawn, of " + std::to_string(figures.step.values.size()), figures.drawn, "");
}

std::optional<Vec2> HandPile(Driver& driver) {
  const auto board = driver.Execute("board");
  const auto& at = board.at("at").at("hand");
  if (!at.is_array()) return std::nullopt;
  return Vec2{at[0].get<float>(), at[1].get<float>()};
}

}  // namespace

void BenchFrames() {
  BenchHomeFrames(kFrames);
  {
    Game game;
    game.ToHome();
    const auto map = game.driver().Execute("map");
    if (map.at("ok")) {
      game.driver().Wait(2);
      Print("map", Measure(game, [] { return std::nullopt; }));
    } else {
      fmt::print("map: not measured, the driver answers {}\n", map.dump());
    }
  }
  BenchBusiestFrames(kFrames);
}

void BenchHomeFrames(int frames) {
  Game game;
  game.ToHome();
  Print("home", Measure(
                    game, [] { return std::nullopt; }, frames));
}

void BenchBusiestFrames(int frames) {
  Game game;
  game.ToHome();
  const int level = BusiestLevel();
  if (!game.ToLevel(level)) return fmt::print("level {} did not start\n", level);
  const auto handPile = [&] { return HandPile(game.driver()); };
  Print(fmt::format("level {} (busiest)", level), Measure(game, handPile, frames));
}

}  // namespace tavik::bench
