/*
 * Converts winning lines between their text file, taps that name a card by its cell, and moves
 * that name it by its index in the level's card list. Reading turns each word into a tap and
 * writing reverses that, both through one word table. ToTap and ToMove cross between cells and
 * indices, so a move is meaningful only with the level it was made for.
 */
#include "levels/model/winning_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "levels/model/text.h"

namespace tavik::levels {
namespace {

// Indexed by Move::Type, so the order must follow that enum. The empty word fills the place of a
// table tap, which is written as a cell instead.
constexpr std::array<std::string_view, 4> kWords = {"", "draw", "boss", "save"};

// "draw" is looked up in the table; any other word must be three integers, so "2,0,5" is the card
// in layer 2, row 0, column 5.
WinningLine::Tap ParseTap(const std::string& word) {
  const auto found = std::ranges::find(kWords, word);
  if (found != kWords.end()) return {static_cast<Move::Type>(found - kWords.begin())};
  const auto cell = ParseNumbers<int>(word);
  if (cell.size() != 3) throw std::runtime_error("'" + word + "' is not a tap");
  return {Move::Table, {cell[0], cell[1], cell[2]}};
}

std::string TapText(const WinningLine::Tap& tap) {
  if (tap.type != Move::Table) return std::string(kWords[tap.type]);
  return fmt::format("{},{},{}", tap.cell.layer, tap.cell.row, tap.cell.column);
}

}  // namespace

std::vector<WinningLine> ReadWinningLines(const std::filesystem::path& path) {
  std::vector<WinningLine> lines;
  for (const std::string& text : Split(ReadFile(path), '\n')) {
    // Skips the header that WriteWinningLines puts on top, and blank lines.
    if (text.empty() || text.starts_with('#')) continue;
    std::istringstream words(text);
    WinningLine& line = lines.emplace_back();
    if (!(words >> line.level >> line.score >> line.stars))
      throw std::runtime_error("not a winning line: " + text);
    for (std::string word; words >> word;) line.taps.push_back(ParseTap(word));
  }
  return lines;
}

void WriteWinningLines(const std::filesystem::path& path, const std::vector<WinningLine>& lines) {
  std::string text =
      "# A win of each level's first deal, written by tavik-level-tool (see docs/levels.md).\n"
      "# Level, final score, stars, then the taps: layer,row,column of a table card, draw, boss or save.\n";
  for (const WinningLine& line : lines) {
    text += fmt::format("{} {} {}", line.level, line.score, line.stars);
    for (const WinningLine::Tap& tap : line.taps) text += " " + TapText(tap);
    text += '\n';
  }
  WriteFile(path, text);
}

WinningLine::Tap ToTap(const LevelFile& level, Move move) {
  return {move.type, move.type == Move::Table ? level.cards[move.card].cell : Cell{}};
}

Move ToMove(const LevelFile& level, const WinningLine::Tap& tap) {
  if (tap.type != Move::Table) return {tap.type};
  const auto found = std::ranges::find(level.cards, tap.cell, &TableCard::cell);
  if (found == level.cards.end()) throw std::runtime_error("no card at " + TapText(tap));
  return {Move::Table, static_cast<int>(found - level.cards.begin())};
}

// Cards are counted from the end of the list: with 20 cards, fromEnd(1) is index 19. The moves
// must be played in this order.
std::vector<Move> TutorialMoves(int number, const LevelFile& level) {
  const auto fromEnd = [&](int place) {
    return Move{Move::Table, static_cast<int>(level.cards.size()) - place};
  };
  if (number == 1) return {fromEnd(1), fromEnd(2), {Move::Draw}, fromEnd(3), fromEnd(4), fromEnd(5)};
  if (number == 17) return {{Move::Save}, fromEnd(1), {Move::Save}, fromEnd(5)};
  return {};
}

}  // namespace tavik::levels
