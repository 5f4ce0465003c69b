/*
 * Cuts a command line into words and converts each to the type its reader asks for. Every reader
 * but Rest goes through Word, which moves rest_ past the word it hands out, so calls must follow
 * the order of the words. rest_ is kept trimmed at both ends, so empty means that no word is left.
 * It only views the line, which must outlive the object.
 */
#include "driver/arguments.h"

#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace tavik {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr double kFurthestPixel = 100'000;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

template <class Value>
std::optional<Value> Parse(std::string_view word) {
  // from_chars accepts no leading plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  Value value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so 12px is refused rather than read as 12.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

[[noreturn]] void Reject(std::string_view word, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", word, wanted));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw std::invalid_argument("too few words");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpace));
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string(word);
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw std::invalid_argument("too few words");
  return std::string(std::exchange(rest_, {}));
}

int Arguments::Integer() {
  const std::string word = Word();
  const std::optional<int> value = Parse<int>(word);
  if (!value) Reject(word, "a 32-bit integer");
  return *value;
}

double Arguments::Number(double min, double max) {
  const std::string word = Word();
  const std::optional<double> value = Parse<double>(word);
  // A nan fails both comparisons and is refused like a number out of range.
  const bool inRange = value && *value >= min && *value <= max;
  if (!inRange) Reject(word, fmt::format("a number from {} to {}", min, max));
  return *value;
}

Vec2 Arguments::Point() {
  // Two statements, because the evaluation order of call arguments is unspecified and x must be
  // read first.
  const double x = Number(-kFurthestPixel, kFurthestPixel);
  const double y = Number(-kFurthestPixel, kFurthestPixel);
  return Vec2(x, y);
}

bool Arguments::Choice(std::string_view yes, std::string_view no) {
  const std::string word = Word();
  if (word != yes && word != no) Reject(word, fmt::format("'{}' or '{}'", yes, no));
  return word == yes;
}

void Arguments::End() const {
  if (!IsEmpty()) throw std::invalid_argument("too many words");
}

}  // namespace tavik
