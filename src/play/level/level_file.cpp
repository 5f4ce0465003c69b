/*
 * Finds, deciphers and parses the file of a level into LevelData, and picks the fixed card values
 * for one load of it. ReadLevel hands the deciphered XML to ParseLevel, whose helpers throw Broken
 * at the first fault; ParseLevel catches it and returns the reason as text. The grid is read
 * before the places and the fixed cards, because both are checked against the number of table
 * cards it counts. ChooseFixedDeal later splits the stored entries again and relies on those
 * checks, so both must agree on what a valid entry is.
 */
#include "play/level/level_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "core/store/data_manager.h"
#include "engine/assets/resources.h"
#include "play/level/encrypt_data.h"
#include "play/rules/cell_code.h"

namespace tavik {
namespace {

constexpr int kMaxGridSide = 64;
constexpr int kMaxPileCards = 500;
constexpr float kScaleBeyond = 10;
constexpr int kMostTargets = 5;
constexpr int kFixedJoker = 1000;

/// A reason why the file cannot be played.
struct Broken {
  // Thrown and caught within this file, and moved into LevelReading::error by ParseLevel.
  std::string reason;
};

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// Empty parts are kept, so "4,,7" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, and callers may read the first without a check. The
// parts point into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return parts;
    start = end + 1;
  }
}

int Integer(std::string_view text, std::string_view what) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus sign and no leading blanks, so both are removed
  // first.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw Broken{fmt::format("{} holds \"{}\", which is not a whole number", what, text)};
  }
  return value;
}

float Real(std::string_view text, std::string_view what) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which the isfinite test refuses so that they can't
  // reach a card's position or angle.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw Broken{fmt::format("{} holds \"{}\", which is not a number", what, text)};
  }
  return value;
}

void Require(bool holds, std::string reason) {
  if (!holds) throw Broken{std::move(reason)};
}

/// The text lives as long as the document.
std::string_view Element(pugi::xml_node root, const char* name) {
  // An element that is there but empty passes and gives an empty text; whether that is allowed is
  // up to the caller. Integer refuses it, while ReadPlaces takes it as no places given.
  Require(static_cast<bool>(root.child(name)), fmt::format("the element {} is missing", name));
  return std::string_view(root.child_value(name));
}

int Count(pugi::xml_node root, const char* name, int most) {
  const int count = Integer(Element(root, name), name);
  Require(count >= 0 && count <= most, fmt::format("{} is {}, outside 0 to {}", name, count, most));
  return count;
}

void ReadGrid(pugi::xml_node root, LevelData& level) {
  const auto size = Split(Element(root, "mapSize"), ',');
  Require(size.size() == 3, "mapSize is not three numbers");
  int sides[3];
  for (int i = 0; i < 3; ++i) {
    sides[i] = Integer(size[i], "mapSize");
    // The cap on each side keeps the product below within int: at most 64 * 64 * 64 = 262144
    // cells.
    Require(sides[i] > 0 && sides[i] <= kMaxGridSide, fmt::format("mapSize has a side of {}", sides[i]));
  }
  level.map = Grid<int>(sides[0], sides[1], sides[2]);

  const auto items = Split(Element(root, "map"), ',');
  const int cells = sides[0] * sides[1] * sides[2];
  // More items than cells are accepted and the surplus is not read, so a comma at the end of the
  // list does no harm.
  Require(std::ssize(items) >= cells, fmt::format("map has {} cells of {}", items.size(), cells));
  for (int i = 0; i < cells; ++i) {
    const int code = Integer(items[i], "map");
    Require(code == 0 || KindOfCell(code), fmt::format("map holds {}, which is not a cell code", code));
    // The list runs by column, then row, then layer. With sides 2, 3 and 4, item 17 goes to layer
    // 17 / 12 = 1, row 17 / 4 % 3 = 1 and column 17 % 4 = 1.
    level.map.Set(i / (sides[1] * sides[2]), i / sides[2] % sides[1], i % sides[2], code);
    if (code == 0) continue;
    ++level.tableCards;
    if (IsGoldCell(code)) ++level.targetCard;
    if (IsBlueCell(code)) ++level.blueCardCount;
  }
  Require(level.tableCards > 0, "map has no card");
  // Gold keeps its full count and blue gives way: 3 gold and 4 blue leave a blue count of 2, and 6
  // gold leave 0. Only the count is cut; the blue codes stay in the map.
  if (level.blueCardCount + level.targetCard > kMostTargets) {
    level.blueCardCount = std::max(0, kMostTargets - level.targetCard);
  }
}

void ReadPlaces(pugi::xml_node root, LevelData& level) {
  const auto positions = Split(Element(root, "cardPos"), '|');
  // Split gives one part even for an empty element, so a single entry counts as none and the list
  // stays empty. The angles below follow the same rule.
  if (positions.size() >= 2) {
    Require(std::ssize(positions) >= level.tableCards, "cardPos does not place every card");
    for (std::string_view entry : positions) {
      const auto pair = Split(entry, ',');
      Require(pair.size() == 2, fmt::format("the cardPos entry \"{}\" is not a pair", Trim(entry)));
      const Vec3 at{Real(pair[0], "cardPos"), Real(pair[1], "cardPos"), 0};
      // One entry is enough, and it must lie strictly beyond the limit: an x of 10 does not set
      // the flag, -10.5 does.
      if (std::abs(at.x) > kScaleBeyond) level.needScale = true;
      level.tableCardPos.push_back(at);
    }
  }
  const auto angles = Split(Element(root, "cardAngle"), ',');
  if (angles.size() >= 2) {
    Require(std::ssize(angles) >= level.tableCards, "cardAngle does not turn every card");
    // The files turn cards clockwise as the player sees them; the engine's angles turn the other way.
    for (std::string_view angle : angles) level.tableCardAngle.push_back({0, 0, -Real(angle, "cardAngle")});
  }
}

bool IsCardValue(int value) {
  return (value >= 0 && value <= 12) || value == kFixedJoker;
}

/// An entry of `fixedCard` that fixes values must give them for every table card.
void CheckFixedEntry(std::string_view entry, int tableCards) {
  if (Trim(entry) == "Random") return;
  const auto halves = Split(entry, '|');
  const auto hand = Split(halves[0], ',');
  // Fewer than two hand values mean that the entry fixes nothing, so the rest of it goes
  // unchecked. ChooseFixedDeal makes the same test before it reads the values; if the two
  // differed, it could read a half that was never checked.
  if (hand.size() < 2) return;
  Require(halves.size() == 2, "a fixedCard entry has no \"|\"");
  const auto table = Split(halves[1], ',');
  // For three table cards "4,1000|0,5,12" passes and "4,1000|0,5" does not. The length of the hand
  // is not compared with handCardCount.
  Require(std::ssize(table) >= tableCards, "a fixedCard entry does not cover every table card");
  for (const auto& list : {hand, table}) {
    for (std::string_view item : list) {
      const int value = Integer(item, "fixedCard");
      Require(IsCardValue(value), fmt::format("fixedCard holds {}, which is not a card value", value));
    }
  }
}

LevelData Parse(std::string_view xml) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size());
  Require(static_cast<bool>(parsed), fmt::format("its XML is broken ({})", parsed.description()));
  const pugi::xml_node root = document.child("LevelData");
  Require(static_cast<bool>(root), "it has no LevelData");

  LevelData level;
  level.handCardCount = Count(root, "handCardCount", kMaxPileCards);
  level.bossCardCount = Count(root, "bossCardCount", kMaxPileCards);
  // Only 1 turns it on; other whole numbers count as off, and text that is not a number breaks the
  // level.
  level.isUseSave = Integer(Element(root, "isUseSave"), "isUseSave") == 1;
  level.targetScore = Integer(Element(root, "targetScore"), "targetScore");
  level.targetCombo = Count(root, "targetCombo", kMaxPileCards);
  level.kelpMax = Count(root, "kelpMax", kMaxPileCards);
  ReadGrid(root, level);
  ReadPlaces(root, level);
  for (std::string_view entry : Split(Element(root, "fixedCard"), '%')) {
    CheckFixedEntry(entry, level.tableCards);
    // The entry is copied into a string because the view points into the document, which is
    // destroyed when this function returns.
    level.fixedEntries.emplace_back(Trim(entry));
  }
  return level;
}

std::vector<int> Values(std::string_view list) {
  std::vector<int> values;
  for (std::string_view item : Split(list, ',')) values.push_back(Integer(item, "fixedCard"));
  return values;
}

}  // namespace

std::string LevelPath(int level) {
  const std::string number = std::to_string(level);
  // Pads to three digits: 7 gives "Level007", 42 gives "Level042", and a number of three or more
  // digits stays as it is.
  const char* prefix = number.size() == 1 ? "Level00" : number.size() == 2 ? "Level0" : "Level";
  return "Map/" + (prefix + number);
}

LevelReading ParseLevel(std::string_view xml) {
  try {
    return {Parse(xml), {}};
  } catch (const Broken& broken) {
    return {std::nullopt, broken.reason};
  }
}

LevelReading ReadLevel(int level, std::string_view key) {
  const std::string path = LevelPath(level);
  const auto cipher = Resources::TryLoadText(path);
  if (!cipher) return {std::nullopt, "there is no such file"};
  const auto plain = EncryptData::DecryptString(*cipher, key);
  if (!plain) return {std::nullopt, "it cannot be deciphered with the level key"};
  return ParseLevel(*plain);
}

FixedDeal ChooseFixedDeal(const LevelData& level, int entry) {
  // An entry number past the list gives an empty deal, so with three entries the fourth load is
  // random.
  if (entry < 1 || entry > std::ssize(level.fixedEntries)) return {};
  const std::string& chosen = level.fixedEntries[entry - 1];
  if (chosen == "Random") return {};
  const auto halves = Split(chosen, '|');
  if (Split(halves[0], ',').size() < 2) return {};
  // The second half exists and each value parses because CheckFixedEntry accepted the entry. A
  // LevelData filled in some other way could make Values throw Broken here, where nothing catches
  // it.
  return {Values(halves[0]), Values(halves[1])};
}

// The result goes to ChooseFixedDeal as its entry. A level in fixedAllTimeStage gets its first
// entry at every load, whatever the counter says.
int EntryNumber(int level, int raisedCounter) {
  const auto& always = DataManager::fixedAllTimeStage;
  return std::ranges::find(always, level) != always.end() ? 1 : raisedCounter;
}

std::string EntryCounterKey(int level) {
  return fmt::format("EnterLevel{}Count", level);
}

int RaisedEntryCounter(int stored) {
  // Adding 1 to the largest int would be undefined behaviour, so the counter stays there.
  return stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
}

}  // namespace tavik
