#include "levels/maker/layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace tavik::levels {
namespace {

constexpr int kSketchesPerFamily = 1500;
constexpr int kFewestCards = 10;
constexpr int kMostCards = 52;
constexpr int kMostLayers = 10;
constexpr double kNearest = 0.65;
constexpr double kWidest = 26;
constexpr double kTallest = 25;

// Adding zero turns -0 into 0.
double Rounded(double value, double steps) {
  return std::round(value * steps) / steps + 0.0;
}

// Centres the cards, rounds their numbers and turns none further than on its side.
std::vector<Pose> Tidied(std::vector<Pose> cards) {
  const Box box = Bounds(cards);
  for (Pose& card : cards) {
    card = {Rounded(card.x - (box.left + box.right) / 2, 100),
            Rounded(card.y - (box.bottom + box.top) / 2, 100), std::remainder(Rounded(card.angle, 10), 180)};
    card.angle = Rounded(card.angle, 10);
  }
  return cards;
}

// Puts each card on the lowest layer that is above all it lies on.
std::vector<int> LowestLayers(const Precedence& cover) {
  std::vector<int> order(cover.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, std::greater(), [&](int card) { return Count(cover[card]); });

  std::vector<int> layers(cover.size());
  for (int card : order) {
    for (int above : Each(cover[card])) layers[above] = std::max(layers[above], layers[card] + 1);
  }
  return layers;
}

// A level is dull when few cards are free at a time, or when hardly any is covered.
bool PlaysWell(const Layout& layout) {
  const int size = layout.cards.size();
  const int layers = std::ranges::max(layout.layers) + 1;
  const int free = std::ranges::count(layout.cover, CardSet{0});
  return layers <= kMostLayers && size >= 3 * layers && free >= 3 + size / 30 && free <= 14 &&
         2 * free <= size;
}

// Cards so close together cannot be told apart.
bool IsCramped(const std::vector<Pose>& cards) {
  for (auto a = cards.begin(); a != cards.end(); ++a) {
    const auto isNear = [&](const Pose& b) { return std::hypot(a->x - b.x, a->y - b.y) < kNearest; };
    if (std::any_of(cards.begin(), a, isNear)) return true;
  }
  return false;
}

std::optional<Layout> Take(const Family& family, Dice& dice) {
  Sketch sketch(dice);
  family.draw(sketch);
  const int figureSize = sketch.cards().size();
  for (bool above : {true, false}) {
    if (dice.Chance(0.4)) sketch.Garnish(above);
  }

  const std::vector<Pose> cards = Tidied(sketch.cards());
  const Box box = Bounds(cards);
  if (cards.size() < kFewestCards || cards.size() > kMostCards) return std::nullopt;
  if (box.right - box.left > kWidest || box.top - box.bottom > kTallest) return std::nullopt;

  const std::optional<Precedence> cover = VisibleCover(cards, sketch.heights());
  if (!cover || IsCramped(cards)) return std::nullopt;
  const Layout layout{cards, LowestLayers(*cover), *cover, figureSize};
  return PlaysWell(layout) ? std::optional(layout) : std::nullopt;
}

}  // namespace

std::vector<Layout> Takes(const Family& family, Dice& dice) {
  std::vector<Layout> takes;
  std::set<Precedence> seen;
  for (int i = 0; i < kSketchesPerFamily; ++i) {
    const std::optional<Layout> take = Take(family, dice);
    if (take && seen.insert(take->cover).second) takes.push_back(*take);
  }
  return takes;
}

}  // namespace tavik::levels
