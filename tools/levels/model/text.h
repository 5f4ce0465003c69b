#pragma once

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Reading and writing the tool's text files. Every failure throws std::runtime_error.
namespace tavik::levels {

std::string ReadFile(const std::filesystem::path& path);

// Makes the folder if need be. A file that already holds the text is left untouched.
void WriteFile(const std::filesystem::path& path, const std::string& text);

std::vector<std::string> Split(const std::string& text, char separator);

template <typename Number>
Number ParseNumber(const std::string& text) {
  std::istringstream stream(text);
  Number number{};
  char extra = 0;
  if (!(stream >> number) || stream >> extra) throw std::runtime_error("'" + text + "' is not a number");
  return number;
}

// Numbers joined by commas.
template <typename Number>
std::vector<Number> ParseNumbers(const std::string& text) {
  std::vector<Number> numbers;
  for (const std::string& piece : Split(text, ',')) numbers.push_back(ParseNumber<Number>(piece));
  return numbers;
}

}  // namespace tavik::levels
