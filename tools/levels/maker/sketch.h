#pragma once

#include <string_view>
#include <vector>

#include "levels/model/dice.h"
#include "levels/model/geometry.h"

namespace tavik::levels {

// Draws a layout with strokes of cards, in board units about the origin. Each stroke lies on top of
// the earlier ones. The dice choose how the cards of a stroke overlap, so one drawing has many takes.
class Sketch {
 public:
  explicit Sketch(Dice& dice) : dice_(dice) {}

  int Roll(int low, int high) { return dice_.Between(low, high); }
  int Odd(int low, int high) { return Roll(low / 2, high / 2) * 2 + 1; }
  int Even(int low, int high) { return Roll(low / 2, high / 2) * 2; }
  double About(double middle, double spread) { return middle + spread * Roll(-4, 4) / 4; }
  bool Maybe() { return dice_.Chance(0.5); }

  void Card(const Pose& at);
  void Line(const Pose& from, const Pose& to, int count);

  // Cards that point away from `centre`, between two bearings, each turned further by `turn`.
  void Arc(const Pose& centre, double radius, double from, double to, int count, double turn = 0);
  void Ring(const Pose& centre, double radius, int count, double turn = 0);

  // Cards held as in a hand, `step` degrees apart, the middle of the fan at `at`.
  void Fan(const Pose& at, int count, double step = 17);

  // Cards along a curve that bends towards `pull`, end to end unless turned.
  void Curve(const Pose& from, const Pose& pull, const Pose& to, int count, double turn = 0);

  // Centred rows of the given lengths, downwards from `top`, overlapping like shingles.
  void Rows(const Pose& top, const std::vector<int>& lengths);

  // Rows of 1, 2, 3... cards with the apex at the bottom of the heap.
  void Peak(const Pose& apex, int rows);

  // A card on the game's grid for each '#'. Neighbours must be diagonal.
  void Mosaic(const std::vector<std::string_view>& picture);

  // These repeat all that is drawn so far: left to right, top to bottom, and around the origin.
  void Mirror();
  void Flip();
  void Spin(int copies);

  // Sets a pair of small ornaments into the upper or lower corners, if the figure leaves room.
  void Garnish(bool above);

  const std::vector<Pose>& cards() const { return cards_; }

  // A card lies on those of a lower height.
  const std::vector<int>& heights() const { return heights_; }

 private:
  void Stroke(const std::vector<Pose>& cards);
  void Add(const std::vector<Pose>& cards, const std::vector<int>& heights);
  void AddCopy(const Pose& card, int height);

  Dice& dice_;
  std::vector<Pose> cards_;
  std::vector<int> heights_;
};

}  // namespace tavik::levels
