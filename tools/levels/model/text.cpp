/*
 * Whole-file reading and writing in binary mode, so line ends pass through unchanged, and
 * splitting on one character.
 */
#include "levels/model/text.h"

#include <fstream>

namespace tavik::levels {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  if (std::filesystem::exists(path) && ReadFile(path) == text) return;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush brings a failed write to light here, before the destructor would swallow it.
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// Empty pieces inside the text are kept, but a trailing separator adds none: "a,,b," gives "a", ""
// and "b", and an empty text gives no pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

}  // namespace tavik::levels
