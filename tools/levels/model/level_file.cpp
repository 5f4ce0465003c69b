/*
 * Converts a level between its XML text and a LevelFile, and reads or writes it in a folder.
 * ParseLevel reads the plain numbers first, then the grid, which creates the cards, and then the
 * poses and the first deal, which are matched to those cards by position. ToXml writes the same
 * elements back, using the short forms that the parser understands. Format errors are thrown
 * through Require, and LoadLevel puts the level's name before the reason.
 */
#include "levels/model/level_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "levels/model/card_set.h"
#include "levels/model/cell_code.h"
#include "levels/model/text.h"

namespace tavik::levels {
namespace {

void Require(bool holds, const std::string& reason) {
  if (!holds) throw std::runtime_error(reason);
}

// Only a missing element is refused here; an empty one yields an empty string, which the caller
// must judge.
std::string Element(pugi::xml_node root, const char* name) {
  Require(root.child(name), fmt::format("{} is missing", name));
  return root.child_value(name);
}

void ReadGrid(pugi::xml_node root, LevelFile& level) {
  const auto size = ParseNumbers<int>(Element(root, "mapSize"));
  // The count is tested first, because the minimum of an empty list is undefined.
  Require(size.size() == 3 && std::ranges::min(size) > 0, "mapSize is not three positive numbers");
  level.layers = size[0];
  level.rows = size[1];
  level.columns = size[2];

  const auto codes = ParseNumbers<int>(Element(root, "map"));
  // Dividing step by step avoids a product that could overflow, and rounding down keeps the test
  // exact. For 2 layers, 3 rows and 4 columns, 24 codes give 4 and pass, while 23 give 3 and fail.
  // Codes beyond the grid are ignored.
  Require(std::ssize(codes) / level.layers / level.rows >= level.columns, "map is too short");
  for (int i = 0; i < level.layers * level.rows * level.columns; ++i) {
    if (codes[i] == 0) continue;
    Require(codes[i] > 0 && codes[i] <= kLastCellCode, fmt::format("{} is not a cell code", codes[i]));
    const int line = i / level.columns;
    level.cards.push_back({{line / level.rows, line % level.rows, i % level.columns}, codes[i]});
  }
  Require(!level.cards.empty() && level.cards.size() <= kMaxTableCards, "map has no card or too many");
}

void ReadPoses(pugi::xml_node root, LevelFile& level) {
  const auto positions = Split(Element(root, "cardPos"), '|');
  const auto angles = ParseNumbers<double>(Element(root, "cardAngle"));
  // A list of one entry or none counts as no positions, and the cells then place the cards.
  level.hasPositions = positions.size() > 1;
  Require(!level.hasPositions || positions.size() >= level.cards.size(), "cardPos is too short");
  Require(angles.size() < 2 || angles.size() >= level.cards.size(), "cardAngle is too short");

  for (std::size_t i = 0; i < level.cards.size(); ++i) {
    Pose& pose = level.cards[i].pose;
    // Set before the position test, since a level placed by its cells may still turn its cards.
    if (angles.size() > 1) pose.angle = angles[i];
    if (!level.hasPositions) continue;
    const auto point = ParseNumbers<double>(positions[i]);
    Require(point.size() == 2, "a cardPos entry is not a pair");
    pose.x = point[0];
    pose.y = point[1];
  }
}

void ReadFirstDeal(pugi::xml_node root, LevelFile& level) {
  const auto entries = Split(Element(root, "fixedCard"), '%');
  // Leaves both lists of the deal empty, which ToXml writes as "Random" again. Only the first of
  // the entries parted by '%' is ever used.
  if (entries.empty() || entries[0] == "Random") return;
  const auto halves = Split(entries[0], '|');
  Require(halves.size() == 2, "fixedCard is not hand values, '|' and table values");
  level.firstDeal = {ParseNumbers<int>(halves[0]), ParseNumbers<int>(halves[1])};
  Require(level.firstDeal.table.size() >= level.cards.size(), "fixedCard does not cover the table");
}

// One line for each row, and an empty line between layers.
std::string GridText(const LevelFile& level) {
  std::string text;
  // Walks the cards once alongside the grid, so they must be sorted by cell without duplicates. A
  // card out of order would never match, and it and all cards after it would be written as 0.
  auto next = level.cards.begin();
  for (int layer = 0; layer < level.layers; ++layer) {
    for (int row = 0; row < level.rows; ++row) {
      text += "\n    ";
      for (int column = 0; column < level.columns; ++column) {
        const bool occupied = next != level.cards.end() && next->cell == Cell{layer, row, column};
        text += fmt::format("{:2},", occupied ? (next++)->code : 0);
      }
    }
    text += '\n';
  }
  // Cuts the last comma and the line breaks behind it. The grid needs at least one cell, or there
  // is no comma to find.
  text.resize(text.rfind(','));
  return text + "\n  ";
}

}  // namespace

std::string LevelName(int number) {
  return fmt::format("Level{:03}", number);
}

LevelFile ParseLevel(const std::string& xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
  Require(parsed, parsed.description());
  // Without a LevelData element this is a null node, and the first lookup then reports
  // handCardCount as missing. A missing layout attribute just gives an empty name.
  const pugi::xml_node root = document.child("LevelData");
  const auto integer = [&](const char* name) { return ParseNumber<int>(Element(root, name)); };

  LevelFile level{.layout = root.attribute("layout").value(),
                  .handCardCount = integer("handCardCount"),
                  .bossCardCount = integer("bossCardCount"),
                  .isUseSave = integer("isUseSave") == 1,
                  .targetScore = integer("targetScore"),
                  .targetCombo = integer("targetCombo"),
                  .kelpMax = integer("kelpMax")};
  // The grid must come first: the other two readers check their lists against the number of cards
  // it creates.
  ReadGrid(root, level);
  ReadPoses(root, level);
  ReadFirstDeal(root, level);
  return level;
}

std::string ToXml(const LevelFile& level) {
  std::vector<std::string> positions;
  std::vector<double> angles;
  for (const TableCard& card : level.cards) {
    if (level.hasPositions) positions.push_back(fmt::format("{},{}", card.pose.x, card.pose.y));
    angles.push_back(card.pose.angle);
  }
  // If no card is turned, the list is written empty, which ReadPoses takes as all zero.
  if (std::ranges::count(angles, 0.0) == std::ssize(angles)) angles.clear();

  const Deal& deal = level.firstDeal;
  std::string xml = fmt::format("<LevelData layout=\"{}\">\n", level.layout);
  const auto add = [&](const char* name, const auto& text) {
    xml += fmt::format("  <{0}>{1}</{0}>\n", name, text);
  };
  add("handCardCount", level.handCardCount);
  add("bossCardCount", level.bossCardCount);
  add("isUseSave", level.isUseSave ? 1 : 0);
  add("targetScore", level.targetScore);
  add("targetCombo", level.targetCombo);
  add("kelpMax", level.kelpMax);
  add("mapSize", fmt::format("{},{},{}", level.layers, level.rows, level.columns));
  add("map", GridText(level));
  add("cardPos", fmt::to_string(fmt::join(positions, "|")));
  add("cardAngle", fmt::to_string(fmt::join(angles, ",")));
  // An empty hand decides for "Random" by itself, so table values without a hand are not written.
  add("fixedCard", deal.hand.empty()
                       ? "Random"
                       : fmt::format("{}|{}", fmt::join(deal.hand, ","), fmt::join(deal.table, ",")));
  return xml + "</LevelData>\n";
}

LevelFile LoadLevel(const std::filesystem::path& folder, int number) {
  try {
    return ParseLevel(ReadFile(folder / (LevelName(number) + ".xml")));
  } catch (const std::runtime_error& error) {
    // Gives messages such as "Level007: map is too short". Exceptions of other types pass through
    // unchanged.
    throw std::runtime_error(fmt::format("{}: {}", LevelName(number), error.what()));
  }
}

void SaveLevel(const std::filesystem::path& folder, int number, const LevelFile& level) {
  // The whole text is built before WriteFile is called, so an exception in ToXml leaves an
  // existing file as it was.
  WriteFile(folder / (LevelName(number) + ".xml"), ToXml(level));
}

}  // namespace tavik::levels
