/*
 * Places digit sprites in a row and computes points along an arc. The two routines share no state:
 * one changes the images it is given, the other only returns positions.
 */
#include "levelflow/map/my_tool.h"

#include <cmath>
#include <string>

namespace tavik::MyTool {
namespace {

// Turns `from` towards `to` by the share `t` of the angle between them, while its length goes from the
// one to the other.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  const float length = fromLength + (toLength - fromLength) * t;
  // A zero vector has no direction to divide out, so the two are blended in a straight line.
  if (fromLength <= 0 || toLength <= 0) return from + (to - from) * t;

  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  // For nearly parallel directions the sine below would be close to zero, so this blends them
  // without dividing by it.
  if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;

  const float sine = std::sin(angle);
  const Vec3 direction = a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
  return direction * length;
}

}  // namespace

void ShowNumValue(ImageStatus imageStatus, std::span<const Ref<Image>> image,
                  std::span<const Sprite* const> sprite, float numImageWidth, float imageWidth, int value) {
  std::span<const Ref<Image>> digits = image;
  if (imageStatus == ImageStatus::LeftImage && !image.empty()) digits = image.subspan(1);
  if (imageStatus == ImageStatus::RightImage && !image.empty()) digits = image.first(image.size() - 1);

  const std::string text = std::to_string(value);
  const int length = static_cast<int>(text.size());
  const float half = static_cast<float>(length) / 2;

  // Both anchors are read before the loop moves anything. Left puts the first digit back on its
  // own x, and Right does so for the last image when the digits fill the row exactly, so repeated
  // calls do not drift.
  const float firstX = digits.empty() ? 0 : digits.front()->node().LocalPosition().x;
  const float lastX = digits.empty() ? 0 : digits.back()->node().LocalPosition().x;
  for (int i = 0; i < length && i < static_cast<int>(digits.size()); ++i) {
    // Single precision, as the digit sprites have always been chosen.
    const float upper = std::pow(10.0f, static_cast<float>(length - i));
    const float lower = std::pow(10.0f, static_cast<float>(length - i - 1));
    // For 305 and i = 0, 305 mod 1000 over 100 floors to 3; for i = 1, 305 mod 100 over 10 floors
    // to 0.
    const int digit = static_cast<int>(std::floor(std::fmod(static_cast<float>(value), upper) / lower));
    Image& each = *digits[i];
    if (digit >= 0 && digit < static_cast<int>(sprite.size())) each.sprite = sprite[digit];

    float x = 0;
    switch (imageStatus) {
      case ImageStatus::Left:
        x = static_cast<float>(i) * numImageWidth + firstX;
        break;
      case ImageStatus::Right:
        x = lastX - static_cast<float>(length - 1 - i) * numImageWidth;
        break;
      default:
        // Three digits 20 wide land at -20, 0 and 20.
        x = (static_cast<float>(i) - half + 0.5f) * numImageWidth;
        break;
    }
    if (imageStatus == ImageStatus::LeftImage) x += imageWidth / 2;
    if (imageStatus == ImageStatus::RightImage) x -= imageWidth / 2;
    each.node().SetLocalPosition({x, 0, 0});
  }

  // The digits were shifted by half the icon, so icon and digits are centred together. With a 60
  // wide row and a 30 wide left icon, the icon stands at -30 and the digits at -5, 15 and 35.
  const float row = static_cast<float>(length) * numImageWidth;
  if (imageStatus == ImageStatus::LeftImage && !image.empty()) {
    image.front()->node().SetLocalPosition({imageWidth / 2 - (row + imageWidth) / 2, 0, 0});
  }
  if (imageStatus == ImageStatus::RightImage && !image.empty()) {
    image.back()->node().SetLocalPosition({row / 2, 0, 0});
  }
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) digits[i]->node().SetActive(i < length);
}

std::vector<Vec3> GetCurve(Vec3 startPos, Vec3 endPos, float bend, int smooth, bool isDeasil) {
  const Vec3 chord = endPos - startPos;
  const Vec3 middle = (startPos + endPos) / 2.0f;
  const float c = 1 - bend;

  // The centre lies off the chord's midpoint, at right angles to it in the plane. For a horizontal
  // chord of 100 and bend 0.8 it is 20 below with `isDeasil`, otherwise 20 above. A lower bend
  // moves it further off and flattens the arc.
  Vec3 centre = middle;
  centre.x += isDeasil ? c * chord.y : -c * chord.y;
  centre.y += isDeasil ? -c * chord.x : c * chord.x;
  centre.z += c * chord.z;

  std::vector<Vec3> points;
  // At least two points, or the division by count - 1 would fail.
  const int count = std::max(smooth, 2);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    points.push_back(centre + Slerp(startPos - centre, endPos - centre, t));
  }
  // The exact ends replace computed ones, which may carry rounding errors.
  points.front() = startPos;
  points.back() = endPos;
  return points;
}

}  // namespace tavik::MyTool
