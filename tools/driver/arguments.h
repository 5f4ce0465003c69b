#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace tavik {

/// The words of a command line, taken from the left. What is missing or malformed throws
/// std::invalid_argument.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }

  std::string Word();
  /// All that is left, with its inner spaces.
  std::string Rest();
  int Integer();
  double Number(double min, double max);
  Vec2 Point();
  /// True for the word `yes`, false for the word `no`.
  bool Choice(std::string_view yes, std::string_view no);

  /// Checks that nothing is left.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace tavik
