/*
 * A sprite's SVG text is drawn by a child process and decoded into an image, unless the cache
 * already holds the PNG for that text and size. The child's three standard streams are temporary
 * files, not pipes, so the parent can simply wait for it: no full pipe can block either side.
 */
#include "baker/render.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace baker {
namespace {

// A file without a name, which stands in for one of a child's standard streams.
class Stream {
 public:
  explicit Stream(std::string_view content = "") {
    if (!file_ || std::fwrite(content.data(), 1, content.size(), file_.get()) != content.size()) {
      throw std::runtime_error("a temporary file cannot be written");
    }
    // Flushes the content and goes back to the start. The child shares this file position and
    // would otherwise begin reading at the end.
    std::rewind(file_.get());
  }

  int Descriptor() const { return fileno(file_.get()); }

  // The child wrote straight to the descriptor, so the size comes from there and not from the
  // FILE. pread takes its own position, whatever the shared one is.
  std::string Content() const {
    std::string content(lseek(Descriptor(), 0, SEEK_END), '\0');
    if (pread(Descriptor(), content.data(), content.size(), 0) != std::ssize(content)) {
      throw std::runtime_error("a temporary file cannot be read");
    }
    return content;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{std::tmpfile(), std::fclose};
};

std::string Convert(const Sprite& sprite, int width, int height) {
  const Stream input(sprite.svg);
  const Stream output;
  const Stream errors;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);

  std::string program = "rsvg-convert";
  std::string widthOption = fmt::format("--width={}", width);
  std::string heightOption = fmt::format("--height={}", height);
  char* const arguments[] = {program.data(), widthOption.data(), heightOption.data(), nullptr};
  pid_t child = 0;
  // Returns the error number itself and looks the program up in PATH.
  const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("rsvg-convert cannot be started: is librsvg2-bin installed?");

  int status = 0;
  // The status is nonzero after a failing exit as well as after a signal. Waiting also ensures
  // that the files are complete before they are read.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw FileError(sprite.file, "cannot be drawn: " + errors.Content());
  }
  return output.Content();
}

}  // namespace

Image Render(const Sprite& sprite, double scale, const Cache& cache) {
  // 25 units at scale 0.5 are 12.5 pixels, so 13.
  const int width = static_cast<int>(std::ceil(sprite.width * scale));
  const int height = static_cast<int>(std::ceil(sprite.height * scale));
  // Holds the size in pixels and not the scale, so scales that round to the same size share one
  // result. If Convert throws, nothing is kept.
  const std::string recipe = fmt::format("{} x {} {}", width, height, sprite.svg);
  return Image::FromPng(cache.Get(recipe, [&] { return Convert(sprite, width, height); }));
}

}  // namespace baker
