/*
 * Builds two SVG documents as strings: a grid of level pictures and a chart of win rates.
 * ContactSheet lays one DrawThumbnail per level into its cells, which in turn adds the cards one
 * by one with DrawCard, while DifficultyCurve plots its own lines and dots. Both hand their
 * finished body to Document for the outer element. Nothing is kept between calls.
 */
#include "levels/maker/pictures.h"

#include <fmt/format.h>

#include "levels/maker/plan.h"
#include "levels/model/cell_code.h"
#include "levels/model/geometry.h"

namespace tavik::levels {
namespace {

// `body` is drawn in units of `width` and `height`; the view box stretches them, so 61.5 units at
// zoom 8 take 492 pixels.
std::string Document(double width, double height, double zoom, const std::string& body) {
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' viewBox='0 0 {} {}' "
      "font-family='sans-serif'>\n"
      "  <rect width='100%' height='100%' fill='white'/>\n{}</svg>\n",
      width * zoom, height * zoom, width, height, body);
}

std::string_view CardColour(int code) {
  // Gold is tested before the side, so a gold card shows as gold even when it lies face down.
  if (KindOf(code).gold) return "#ffc531";
  if (KindOf(code).kind == Kind::Blue) return "#4f7dff";
  return IsFaceDown(code) ? "#e8806c" : "#fffaf0";
}

std::string DrawCard(const Pose& pose, int code) {
  const Kind kind = KindOf(code).kind;
  // The rectangle is centred on the group's origin, so the card turns about its middle. Board y
  // grows upwards and SVG y downwards, hence -pose.y.
  return fmt::format(
      "    <g transform='translate({:.2f} {:.2f}) rotate({})'>"
      "<rect x='{}' y='{}' width='{}' height='{}' rx='.3' fill='{}'/>{}</g>\n",
      pose.x, -pose.y, pose.angle, -kCardWidth / 2, -kCardHeight / 2, kCardWidth, kCardHeight,
      CardColour(code), kind == Kind::Normal || kind == Kind::Blue ? "" : "<circle r='.7' fill='#333'/>");
}

// The table area's top left corner goes to (x, y).
std::string DrawThumbnail(const Thumbnail& thumbnail, double x, double y) {
  const double height = kTableArea.top - kTableArea.bottom;
  const BoardPlacement board = PlaceBoard(thumbnail.level);
  std::string svg = fmt::format(
      "  <rect x='{0}' y='{1}' width='{2}' height='{3}' fill='#2f8f83'/>\n"
      "  <text x='{0}' y='{4}' font-size='2'>{5}</text>\n"
      "  <g transform='translate({6} {7}) scale({8})' stroke='#333' stroke-width='.16'>\n",
      x, y, kTableArea.right - kTableArea.left, height, y + height + 1.9, thumbnail.caption,
      x - kTableArea.left, y + kTableArea.top - board.y, board.scale);
  const std::vector<Pose> poses = BoardPoses(thumbnail.level);
  // SVG paints later shapes over earlier ones, so a card covers those before it in level.cards.
  for (std::size_t i = 0; i < poses.size(); ++i) svg += DrawCard(poses[i], thumbnail.level.cards[i].code);
  return svg + "  </g>\n";
}

}  // namespace

std::string ContactSheet(const std::vector<Thumbnail>& thumbnails, int columns) {
  constexpr double kWidth = 20.5;
  constexpr double kHeight = 22;
  const int count = thumbnails.size();
  std::string body;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    body += DrawThumbnail(thumbnails[i], column * kWidth, row * kHeight);
  }
  // Rounds up, so that a part-filled last row gets its space: 7 pictures in 3 columns give (7 + 2)
  // / 3 = 3 rows. `columns` must be above 0.
  const int rows = (count + columns - 1) / columns;
  return Document(columns * kWidth, rows * kHeight, 8, body);
}

std::string DifficultyCurve(const std::vector<double>& winRates) {
  const auto x = [](int number) { return 50 + 2 * number; };
  // Flips the scale: rate 0 lies at 340, rate 1 at 40 and 0.5 at 190.
  const auto y = [](double rate) { return 340 - 300 * rate; };
  std::string body = "  <text x='50' y='24'>Wins of the plain player by level (hard levels in red)</text>\n";
  for (int percent = 0; percent <= 100; percent += 20) {
    body += fmt::format("  <path d='M50 {0:.0f}H1050' stroke='#ddd'/><text x='8' y='{0:.0f}'>{1}%</text>\n",
                        y(percent / 100.0), percent);
  }
  for (int number = 50; number <= kLevelCount; number += 50) {
    body += fmt::format("  <text x='{}' y='360' text-anchor='middle'>{}</text>\n", x(number), number);
  }
  for (int number = 1; number <= std::ssize(winRates); ++number) {
    body += fmt::format("  <circle cx='{}' cy='{:.0f}' r='2.5' fill='{}'/>\n", x(number),
                        y(winRates[number - 1]), IsHard(number) ? "#d9483b" : "#2f8f83");
  }
  return Document(1080, 375, 1, body);
}

}  // namespace tavik::levels
