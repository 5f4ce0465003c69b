#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace tavik {

/// Maps the share of the time gone to the share of the way gone. A `Curve` is one too.
using Easing = std::function<float(float)>;

namespace Ease {

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float OutElastic(float t);
float OutBounce(float t);

}  // namespace Ease

/// A smooth line through keys. It is level beyond its ends, and 0 everywhere when it has no keys.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    float slope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  static Curve Identity() { return {{0, 0, 1}, {1, 1, 1}}; }

  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace tavik
