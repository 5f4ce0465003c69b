// Centres stay within about 10 units of the origin. A mirrored figure is drawn on its right side.

#include <algorithm>

#include "levels/maker/families.h"

namespace tavik::levels {
namespace {

// Peaks and walls

void TwinPeaks(Sketch& s) {
  s.Peak({6.1, 7}, 3);
  if (s.Maybe()) s.Peak({6.1, -6, 180}, s.Roll(2, 3));
  s.Mirror();
  // The middle line lies on the mirror axis, so it comes after Mirror and needs no twin.
  s.Line({0, 2}, {0, -1}, s.Roll(2, 3));
}

void Range(Sketch& s) {
  const int rows = s.Roll(3, 5);
  s.Peak({0, 8}, rows);
  // Measured from the middle peak's own row count, so the side peaks start lower the taller it is:
  // with 4 rows they start 4 or 5 row pitches under y 8.
  s.Peak({s.About(6, 0.9), 8 - (rows + s.Roll(0, 1)) * kRowPitch}, s.Roll(2, 3));
  s.Mirror();
}

void Compass(Sketch& s) {
  s.Peak({0, s.About(9, 0.6)}, 2);
  s.Line({0, 5.2}, {0, 3.8}, s.Roll(1, 2));
  if (s.Maybe()) s.Line({5, 5, 45}, {7, 7, 45}, s.Roll(2, 4));
  s.Spin(4);
  // Drawn after Spin, because a card at the origin stays there at each turn. IsCramped throws out
  // a sketch with two cards on one spot.
  if (s.Maybe()) s.Card({});
}

void Maltese(Sketch& s) {
  s.Peak({0, s.About(4.4, 0.5), 180}, 3);
  if (s.Maybe()) s.Card({0, 7.6});
  if (s.Maybe()) s.Line({6.8, 6.8, 45}, {7.8, 7.8, 45}, 2);
  s.Spin(4);
  if (s.Maybe()) s.Card({});
}

void Diamonds(Sketch& s) {
  s.Rows({s.About(6.3, 0.6), 4.2}, {1, 2, 3, 2, 1});
  // This one lies on the mirror axis, so its twin comes from Flip, at the bottom.
  if (s.Maybe()) s.Rows({0, 9.4}, s.Maybe() ? std::vector{1, 2, 1} : std::vector{3, 2, 1});
  s.Mirror();
  s.Flip();
}

void Towers(Sketch& s) {
  const int floors = s.Roll(3, 8);
  std::vector<int> tower;
  for (int i = 0; i < floors; ++i) tower.push_back(1 + i % 2);
  s.Rows({7.5, floors * kRowPitch}, tower);
  s.Mirror();
  if (s.Maybe()) tower.push_back(tower.back() + 1);
  // The start height grows by one kRowPitch for each row, so the middle tower ends level with the
  // outer ones even when it has a row more. Four floors give {1, 2, 1, 2}, and the extra row is
  // then a 3.
  s.Rows({0, tower.size() * kRowPitch}, tower);
}

void Pillars(Sketch& s) {
  const int count = s.Roll(3, 7);
  // Rolled once for all pairs, so that each pair is shifted against the last by the same amount.
  const double drop = s.About(0, 2);
  // The number of pairs is rolled in the loop's first part; in the condition it would be rolled
  // anew on each pass. The pillars stand at x 1.9, 5.7 and 9.5, which after Mirror makes each gap
  // 3.8, the middle one included.
  for (int i = 0, pairs = s.Roll(2, 3); i < pairs; ++i)
    s.Line({1.9 + 3.8 * i, drop * i}, {1.9 + 3.8 * i, drop * i - count * 1.8}, count);
  s.Mirror();
}

void Temple(Sketch& s) {
  const int count = s.Roll(3, 4);
  for (double x : {2.4, 7.2}) s.Line({x, 0}, {x, -5}, count);
  s.Mirror();
  s.Rows({0, 8.6}, {2, 5, 6});
  if (s.Maybe()) s.Line({-8.4, -8.8, 90}, {8.4, -8.8, 90}, 7);
}

void Chevrons(Sketch& s) {
  const int count = s.Roll(3, 5);
  // The sign decides which way the bands point. With a count of 4 the first band runs from (0, 0)
  // to (7.6, 3.6) and Mirror makes it a V; with the minus sign it ends at (7.6, -3.6) and becomes
  // a roof.
  const double slope = s.Maybe() ? 0.9 : -0.9;
  for (int i = 0, bands = s.Roll(2, 3); i < bands; ++i) {
    s.Line({0, -6.2 * i}, {1.9 * count, slope * count - 6.2 * i}, count + 1);
  }
  s.Mirror();
}

void Saltire(Sketch& s) {
  s.Line({2.6, 2.6, 45}, {8.4, 8.4, 45}, s.Roll(3, 6));
  if (s.Maybe()) s.Peak({0, 7, 180}, 2);
  s.Spin(4);
  s.Card({});
}

void Frame(Sketch& s) {
  s.Line({9.4, -4.4}, {9.4, 4.4}, s.Odd(3, 5));
  s.Line({-9, 9}, {9, 9}, s.Odd(9, 11));
  s.Mirror();
  s.Flip();
  s.Rows({0, 4.2}, s.Maybe() ? std::vector{1, 2, 3, 2, 1} : std::vector{3, 2, 3, 2, 3});
}

void Ladder(Sketch& s) {
  const int rungs = s.Roll(2, 4);
  // The 5.0 is needed: an int product would have to narrow to double inside the braces, which does
  // not compile.
  for (int i = 0; i < rungs; ++i) s.Line({-3, i * 5.0, 90}, {3, i * 5.0, 90}, 3);
  // The rail reaches one unit past the first and the last rung: three rungs lie at 0, 5 and 10,
  // and the rail runs from -1 to 11. That the ladder only grows upwards does no harm, as Tidied
  // centres the cards later.
  s.Line({7.4, -1}, {7.4, rungs * 5.0 - 4}, 2 * rungs - s.Roll(0, 1));
  s.Mirror();
}

// Fans

void Fans(Sketch& s) {
  const int count = s.Roll(3, 6);
  for (int i = 0, tiers = s.Roll(2, 3); i < tiers; ++i) s.Fan({5.6, -7.0 * i}, count, 15);
  s.Mirror();
}

void Peacock(Sketch& s) {
  // Arc angles run clockwise from straight up. These arcs reach equally far to both sides and have
  // odd counts, which puts a card on the axis, so the figure is even without Mirror.
  s.Arc({0, -3}, 10, -78, 78, s.Odd(9, 13));
  s.Arc({0, -3}, s.About(7, 0.4), -75, 75, s.Odd(7, 9));
  if (s.Maybe()) s.Arc({0, -3}, 4.2, -64, 64, 5);
  s.Line({0, -2}, {0, -6.5}, 3);
}

void Shell(Sketch& s) {
  const int ribs = s.Roll(5, 7);
  const int count = s.Roll(2, 5);
  const double step = ribs == 5 ? 32 : 26;
  // Starts at the middle rib, as Mirror supplies the left half. Five ribs give 0, 32 and 64
  // degrees, with one rib on the axis; six give 13, 39 and 65, with none on it.
  for (int rib = ribs / 2; rib < ribs; ++rib) {
    const Pose root = {0, 0, (rib - (ribs - 1) / 2.0) * step};
    s.Line(Offset(root, 0, ribs == 5 ? 7.6 : 8.4), Offset(root, 0, ribs == 5 ? 11 : 10.4), count);
  }
  s.Mirror();
  s.Peak({0, 2.6}, s.Roll(2, 4));
}

void Rainbow(Sketch& s) {
  s.Arc({}, 9.6, -90, 90, s.Odd(11, 15));
  s.Arc({}, s.About(5.2, 0.2), -84, 84, s.Odd(5, 7));
  if (s.Maybe()) s.Rows({7, -4.4}, s.Maybe() ? std::vector{2, 3} : std::vector{2, 3, 2});
  s.Mirror();
}

void Clover(Sketch& s) {
  const int leaves = s.Roll(3, 4);
  s.Fan({0, 8}, s.Roll(3, 7), 16);
  s.Line({0, 5}, {0, 3.6}, s.Roll(1, 2));
  s.Spin(leaves);
  s.Card({});
}

void Fountain(Sketch& s) {
  s.Arc({6.4, 4}, s.About(3.4, 0.3), -34, s.About(84, 10), s.Roll(4, 5), 90);
  if (s.Maybe()) s.Curve({4, -1.4}, {6.4, 0}, {9, -1.6}, s.Roll(3, 4));
  s.Mirror();
  s.Line({0, 9}, {0, -3.6}, s.Roll(5, 7));
  s.Rows({0, -6.4}, s.Maybe() ? std::vector{5, 4} : std::vector{6, 5});
}

void Umbrella(Sketch& s) {
  s.Line({0, 0.4}, {0, -7.6}, s.Roll(4, 5));
  // Both bows are the top parts of large circles centred below the origin, which keeps them flat.
  // Their highest points are y 8.4 and 5.4.
  s.Arc({0, -3}, 11.4, -56, 56, s.Odd(9, 11));
  s.Arc({0, -5.6}, 11, -42, 42, s.Odd(7, 9));
}

void Palms(Sketch& s) {
  s.Curve({3.4, -8}, {6, -4}, {5.8, 2.4}, s.Roll(4, 6));
  s.Arc({5.8, 3}, 3.2, -80, 80, s.Roll(4, 6));
  s.Mirror();
  if (s.Maybe()) s.Line({-9, -11.2, 90}, {9, -11.2, 90}, 7);
}

// Rings

void Wreath(Sketch& s) {
  const int count = s.Even(10, 24);
  // The radius grows with the count to keep the cards' spacing, 5.8 for 10 cards and 9.16 for 18,
  // but stops at 9.4 from 20 on. From there the cards crowd together, so the quarter turn is ruled
  // out.
  s.Ring({}, std::min(count * 0.42 + 1.6, 9.4), count, count < 20 && s.Maybe() ? 90 : 0);
  // Smaller rings have no room for a filling; the first to get one has 14 cards and a radius of
  // about 7.5.
  if (count > 12) s.Rows({0, 2.1}, s.Maybe() ? std::vector{1, 2, 1} : std::vector{2, 3, 2});
}

void Target(Sketch& s) {
  s.Ring({}, 9.5, s.Even(20, 28));
  s.Ring({}, s.About(4.9, 0.3), s.Even(10, 12), s.Maybe() ? 90 : 0);
  s.Line({0, 0.4}, {0, -0.4}, s.Roll(1, 3));
}

void Flower(Sketch& s) {
  const int petals = s.Roll(5, 8);
  const double tip = s.About(9, 0.6);
  // Eight petals always take the line, since rows that widen towards the centre would crowd their
  // neighbours. Maybe is then not rolled at all; changing which rolls are made shifts the later
  // sketches of this family, which share the same dice.
  if (petals < 8 && s.Maybe()) {
    s.Rows({0, tip}, {1, 2});
  } else {
    // The inner end moves outwards as petals are added, from 4.95 for five to 6.3 for eight, to
    // leave room between neighbours.
    s.Line({0, tip}, {0, petals * 0.45 + 2.7}, s.Roll(2, 5));
  }
  s.Spin(petals);
  s.Line({0, 0.4}, {0, -0.4}, s.Roll(1, 3));
}

void Sun(Sketch& s) {
  const int rays = s.Even(8, 12);
  s.Line({0, 9.6}, {0, 7.8}, s.Roll(2, 3));
  s.Spin(rays);
  // The ring has as many cards as there are rays, so the two keep the same spacing in angle.
  s.Ring({}, s.About(5, 0.5), rays, s.Maybe() ? 90 : 0);
  if (s.Maybe()) s.Card({});
}

void Windmill(Sketch& s) {
  // A point on the diagonal: a distance of 10 puts it about 7.1 from each axis.
  const Pose tip = Offset({0, 0, 45}, 0, s.About(10, 0.6));
  s.Rows(tip, s.Maybe() ? std::vector{2, 1, 2, 1} : std::vector{3, 2, 1});
  if (s.Maybe()) s.Line({0, 9.6}, {0, 8.6}, 2);
  s.Spin(4);
  s.Card({});
}

void Snowflake(Sketch& s) {
  s.Line({0, 4.9}, {0, 7.4}, s.Roll(2, 4));
  if (s.Maybe()) {
    s.Rows({0, 9.2}, {2});
  } else {
    s.Fan({0, 9.4}, 3, 20);
  }
  s.Spin(6);
  if (s.Maybe()) s.Card({});
}

void Star(Sketch& s) {
  const int points = s.Roll(5, 6);
  s.Rows({0, 9.8}, {1, 2});
  s.Line({0, 5.8}, {0, 4.9}, s.Roll(1, 3));
  s.Spin(points);
  // Half a step of turn sets the ring's cards between the points: five points are 72 degrees
  // apart, and the ring is turned by 36.
  s.Ring({0, 0, 180.0 / points}, s.About(4.9, 0.3), points, s.Maybe() ? 90 : 0);
}

void Spectacles(Sketch& s) {
  s.Ring({5.9, 0}, s.About(3.8, 0.2), s.Even(6, 8), 90);
  if (s.Maybe()) s.Arc({5.9, 1}, 7.8, -26, 26, s.Roll(3, 5));
  s.Mirror();
  // The lowest part of a large circle, down to y -8.6. It is even about 180 degrees, so it follows
  // Mirror.
  if (s.Maybe()) s.Arc({0, 6}, 14.6, 156, 204, 7);
}

void Eye(Sketch& s) {
  s.Curve({-9.6, 3}, {0, 13}, {9.6, 3}, s.Odd(7, 11), s.Maybe() ? 90 : 0);
  s.Flip();
  s.Rows({0, 2.1}, s.Maybe() ? std::vector{2, 3, 2} : std::vector{3, 4, 3});
}

void Moon(Sketch& s) {
  // Leaves 140 degrees open at the top, where the rows below are placed.
  s.Arc({0, 1}, 9.4, 70, 290, s.Odd(13, 19));
  if (s.Maybe()) s.Arc({0, 2}, 7.4, 115, 245, s.Odd(7, 9));
  s.Rows({0, 7}, s.Maybe() ? std::vector{1, 2, 1} : std::vector{1, 2, 3, 2, 1});
}

void Horseshoe(Sketch& s) {
  s.Arc({}, s.About(8.2, 1), -140, 140, s.Odd(15, 21));
  s.Line({0, 2}, {0, -5}, s.Roll(3, 5));
}

// Things

void Heart(Sketch& s) {
  s.Line({2.6, -5.9, 42}, {s.About(7.4, 0.4), -0.6, 42}, s.Roll(3, 5));
  s.Arc({5.2, 4.2}, s.About(4, 0.3), s.About(-34, 6), s.About(104, 8), s.Roll(5, 7), s.Maybe() ? 90 : 0);
  s.Mirror();
  // The notch and the tip lie on the axis, between the mirrored halves, and so are single cards
  // added after Mirror.
  s.Card({0, s.About(5.4, 0.6)});
  s.Card({0, s.About(-7.6, 0.4)});
  if (s.Maybe()) s.Rows({0, s.About(0, 0.6)}, {2, 1});
}

void Butterfly(Sketch& s) {
  s.Arc({2, 1.6}, 7, 14, 84, s.Roll(5, 6));
  if (s.Maybe()) s.Arc({2, 1.6}, 4.2, 30, 76, 3);
  s.Arc({2, -2.4}, 5.2, 108, 156, s.Roll(3, 5));
  s.Mirror();
  s.Line({0, 4}, {0, -5}, s.Roll(4, 6));
}

void Wings(Sketch& s) {
  const int count = s.Roll(4, 6);
  for (int i = 0, feathers = s.Roll(2, 3); i < feathers; ++i) {
    // Each lower feather is a little shorter, rises less and has one card fewer: a count of 6
    // gives 6, 5 and 4 cards, with rises of 4, 3.4 and 2.8.
    s.Curve({3.7, 3 - 5.6 * i}, {7, 3.4 - 5.6 * i}, {9.8 - i, 7 - 6.2 * i}, count - i, 90);
  }
  s.Mirror();
  s.Line({0, 4}, {0, -7}, s.Roll(4, 6));
}

void Bridge(Sketch& s) {
  s.Rows({8.2, -1.4}, s.Maybe() ? std::vector{1, 2} : std::vector{1, 2, 1, 2});
  s.Mirror();
  s.Arc({0, -7}, 12, -42, 42, s.Odd(7, 9));
  if (s.Maybe()) s.Arc({0, -7}, 15.8, -33, 33, 7, 90);
  if (s.Maybe()) s.Line({-3, -6, 90}, {3, -6, 90}, 3);
}

void Boat(Sketch& s) {
  s.Peak({0, 8.6}, s.Roll(4, 5));
  // The circle is centred high above the hull, so that only its flat lowest part is used, down to
  // y -6.4.
  s.Arc({0, 9}, 15.4, 142, 218, s.Odd(9, 11));
  if (s.Maybe()) s.Arc({0, 9}, 17.8, 162, 198, 5);
}

void Anchor(Sketch& s) {
  s.Arc({0, 0.6}, 9.4, 100, 260, s.Odd(9, 15), s.Maybe() ? 90 : 0);
  s.Line({2.8, 5, 90}, {6.6, 5, 90}, s.Roll(2, 4));
  s.Mirror();
  s.Line({0, 9}, {0, -6}, s.Roll(6, 7));
}

void Tulips(Sketch& s) {
  s.Line({0, 4.6}, {0, -8}, s.Roll(5, 7));
  s.Curve({s.About(4.2, 0.3), -8}, {7, -6}, {7, -1}, s.Roll(4, 5));
  s.Fan({7, s.About(1, 0.5)}, s.Roll(3, 4), 18);
  s.Mirror();
  s.Fan({0, s.About(7.4, 0.4)}, s.Roll(3, 5), 18);
}

void Lotus(Sketch& s) {
  const int count = s.Roll(3, 5);
  s.Curve({s.About(4.2, 0.3), 1}, {6, 3.6}, {5.4, 7.4}, count);
  s.Curve({s.About(4.4, 0.3), -4.6}, {9.4, -4}, {9.9, s.About(0.6, 0.6)}, count + 1);
  s.Mirror();
  s.Line({0, 9}, {0, -3.4}, count + 2);
  if (s.Maybe()) s.Line({-6, -9, 90}, {6, -9, 90}, 5);
}

void Fern(Sketch& s) {
  const int count = s.Roll(2, 5);
  for (int i = 0, fronds = s.Roll(3, 4); i < fronds; ++i) {
    const Pose root = {4.1, 6 - 4.7 * i, 68};
    // Fronds get longer and fuller towards the bottom, but never pass the rolled count: with 3
    // they have 2, 3, 3 and 3 cards over lengths of 2, 3.3, 4.6 and 5.9.
    s.Line(root, Offset(root, 0, 2 + 1.3 * i), std::min(count, 2 + i));
  }
  s.Mirror();
  s.Line({0, 8}, {0, -8}, s.Roll(6, 8));
}

void Crown(Sketch& s) {
  const int count = s.Roll(2, 5);
  s.Line({9.4, 5, 16}, {7.6, -1.4, 16}, count + 1);
  s.Line({4.7, 4.6, 8}, {3.9, -1, 8}, count + 1);
  s.Mirror();
  s.Line({0, 7.6}, {0, -0.8}, count + 2);
  s.Rows({0, -5.9}, s.Maybe() ? std::vector{6, 5} : std::vector{5});
}

void Lyre(Sketch& s) {
  s.Curve({4.6, -6.6}, {12, -2}, {8, 8}, s.Roll(6, 8));
  s.Line({2.2, 7}, {2.2, -1.4}, s.Roll(4, 6));
  s.Mirror();
  s.Rows({0, -6.8}, {2, 3});
}

void Crab(Sketch& s) {
  s.Fan({7, 7, 20}, s.Roll(3, 5), 15);
  // One roll serves both legs, so they match. The first points straight out at 90 degrees, the
  // second slants down at 120.
  for (int leg = 0, count = s.Roll(2, 3); leg < 2; ++leg) {
    const Pose root = {8, 0.2 - 5 * leg, 90.0 + 30 * leg};
    s.Line(root, Offset(root, 0, 1.8), count);
  }
  s.Mirror();
  s.Rows({0, 2}, s.Maybe() ? std::vector{3, 4, 3} : std::vector{3, 4, 3, 2});
}

void Balloon(Sketch& s) {
  s.Line({4.4, -2.6, 30}, {2.6, -5.4, 30}, 2);
  s.Mirror();
  s.Arc({0, 3}, s.About(6.4, 0.4), -120, 120, s.Odd(11, 13));
  s.Rows({0, 4.4}, {1, 2, 1});
  s.Line({-1.6, -8.6}, {1.6, -8.6}, 3);
}

void Garlands(Sketch& s) {
  const int count = s.Odd(7, 13);
  // The half width follows the count until it reaches the edge: 7.35 for 7 cards, 9.45 for 9, and
  // 9.8 from 11 on. The sag below is taken from it, so wider garlands hang deeper.
  const double width = std::min(count * 1.05, 9.8);
  for (int i = 0, tiers = s.Roll(2, 3); i < tiers; ++i) {
    s.Curve({-width, -6.4 * i}, {0, -6.4 * i - width * 0.7}, {width, -6.4 * i}, count, 90);
  }
}

void Waves(Sketch& s) {
  const int count = s.Roll(4, 6);
  // Rolled once, so that all tiers bend the same way and run side by side.
  const double swell = s.Maybe() ? 2 : -2;
  for (int i = 0, tiers = s.Roll(2, 4); i < tiers; ++i) {
    s.Curve({2.3, -5.5 * i}, {5.9, swell - 5.5 * i}, {9.5, -5.5 * i}, count, 90);
  }
  s.Mirror();
}

void Brackets(Sketch& s) {
  // The centre lies left of the axis, which makes a flat bow on the right with its outermost point
  // at x 9.6. The optional inner bow reaches x 5.
  s.Arc({-2, 0}, 11.6, 48, 132, s.Odd(7, 9), s.Maybe() ? 90 : 0);
  if (s.Maybe()) s.Arc({-5, 0}, 10, 60, 120, 5, 90);
  s.Mirror();
  s.Line({0, 6}, {0, -6}, s.Odd(5, 7));
}

void BowTie(Sketch& s) {
  s.Peak({s.About(3.1, 0.3), 0, -90}, s.Roll(3, 4));
  s.Mirror();
  // Stands between Mirror and Flip because it lies on the upright axis and needs a twin only at
  // the bottom.
  if (s.Maybe()) s.Fan({0, 8.6}, s.Roll(3, 5), 15);
  s.Flip();
  s.Card({});
}

}  // namespace

// The names end up in the finished levels as their layout. The order counts too: Choose draws dice
// for the families in turn, so moving an entry can change the levels that a seed gives.
std::vector<Family> FigureFamilies() {
  return {
      {"twin peaks", TwinPeaks},
      {"range", Range},
      {"compass", Compass},
      {"maltese", Maltese},
      {"diamonds", Diamonds},
      {"towers", Towers},
      {"pillars", Pillars},
      {"temple", Temple},
      {"chevrons", Chevrons},
      {"saltire", Saltire},
      {"frame", Frame},
      {"ladder", Ladder},
      {"fans", Fans},
      {"peacock", Peacock},
      {"shell", Shell},
      {"rainbow", Rainbow},
      {"clover", Clover},
      {"fountain", Fountain},
      {"umbrella", Umbrella},
      {"palms", Palms},
      {"wreath", Wreath},
      {"target", Target},
      {"flower", Flower},
      {"sun", Sun},

      {"windmill", Windmill},
      {"snowflake", Snowflake},
      {"star", Star},
      {"spectacles", Spectacles},
      {"eye", Eye},
      {"moon", Moon},
      {"horseshoe", Horseshoe},
      {"heart", Heart},
      {"butterfly", Butterfly},
      {"wings", Wings},
      {"bridge", Bridge},
      {"boat", Boat},
      {"anchor", Anchor},
      {"tulips", Tulips},
      {"lotus", Lotus},
      {"fern", Fern},
      {"crown", Crown},
      {"lyre", Lyre},
      {"crab", Crab},
      {"balloon", Balloon},
      {"garlands", Garlands},
      {"waves", Waves},
      {"brackets", Brackets},
      {"bow tie", BowTie},
  };
}

}  // namespace tavik::levels
