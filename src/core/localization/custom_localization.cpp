/*
 * Parses the XML string table and answers look-ups from it. LoadXML stores the rows in dictionary,
 * FillColumns spreads their cells by position into one map per language, and SetLanguage chooses
 * the map that the one-argument Get reads. This state is shared by all callers, so a load replaces
 * the texts for everyone. Before the first load there are no columns, and look-ups return nothing.
 */
#include "core/localization/custom_localization.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "core/localization/language_font_table.h"
#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"

namespace tavik {
namespace {

constexpr std::string_view kHeaderKey = "KEY";

// Header cells must spell these names exactly; another name makes FillColumns fail.
const std::map<std::string, LanguageType> languageTypeTable = {
    {"English", LanguageType::ENGLISH}, {"Vietnamese", LanguageType::VIETNAMESE},
    {"French", LanguageType::FRENCH},   {"Japanese", LanguageType::JAPANESE},
    {"Korean", LanguageType::KOREAN},   {"Chinese", LanguageType::CHINESE},
    {"Dutch", LanguageType::DUTCH},     {"German", LanguageType::GERMAN},
    {"Italian", LanguageType::ITALIAN}, {"Portuguese", LanguageType::PORTUGUESE},
    {"Russian", LanguageType::RUSSIAN}, {"Spanish", LanguageType::SPANISH},
};

using Cell = std::optional<std::string>;  // nothing where a comment stands

struct Row {
  std::string key;
  std::vector<Cell> cells;
};

struct Column {
  LanguageType language;
  std::map<std::string, Cell, std::less<>> texts;
};

std::vector<Row> dictionary;  // in the document's order
std::vector<Column> data;     // in the header's order
LanguageType currentLanguage = LanguageType::UNKNOWN;

// The pointer goes into the range itself, so it holds just until the vector grows or is cleared.
template <class Range, class Value, class Field>
auto* Find(Range& range, const Value& value, Field field) {
  auto found = std::ranges::find(range, value, field);
  return found == range.end() ? nullptr : &*found;
}

std::string OuterXml(const pugi::xml_node& node) {
  std::ostringstream xml;
  // Escaping here would turn the ampersand of a reference that the parser left as written into a
  // reference of its own.
  node.print(xml, "", pugi::format_raw | pugi::format_no_escapes);
  return xml.str();
}

Cell InnerXml(const pugi::xml_node& cell) {
  // A comment still takes up a position, so the cells after it stay under their own languages.
  if (cell.type() == pugi::node_comment) return std::nullopt;

  std::string xml;
  for (const pugi::xml_node& child : cell) xml += OuterXml(child);
  return xml;
}

// The column of the language that the header names at `position`, added when it is first met.
Column* ColumnAt(const Row& header, size_t position) {
  if (position >= header.cells.size()) return nullptr;

  const auto named = languageTypeTable.find(header.cells[position].value_or(""));
  if (named == languageTypeTable.end()) return nullptr;

  Column* column = Find(data, named->second, &Column::language);
  return column ? column : &data.emplace_back(Column{.language = named->second});
}

// Sorts the cells of `dictionary` into `data`, as far as the header allows.
bool FillColumns() {
  const Row* header = Find(dictionary, kHeaderKey, &Row::key);
  if (!header) {
    spdlog::error("The string table has no row \"{}\"", kHeaderKey);
    return false;
  }

  data.clear();
  for (const Row& row : dictionary) {
    for (size_t position = 0; position < row.cells.size(); ++position) {
      Column* column = ColumnAt(*header, position);
      // Fails when the header has no known language at this position, or names one language twice,
      // so that the key is already in the column. With two languages in the header, a row's third
      // cell, position 2, is refused; a row with one cell passes and leaves the second language
      // without that key.
      if (column && column->texts.emplace(row.key, row.cells[position]).second) continue;

      spdlog::error("Cell {} of the row \"{}\" has no language of its own in the header", position, row.key);
      return false;
    }
  }
  return true;
}

}  // namespace

void CustomLocalization::Load() {
  LoadXML(Resources::TryLoadText("language").value_or(""));
}

bool CustomLocalization::LoadXML(std::string_view xmlString) {
  if (xmlString.empty()) return false;

  // Comments and the declaration count as nodes, and character references stay as they are written.
  constexpr unsigned kOptions = pugi::parse_full & ~pugi::parse_escapes;
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xmlString.data(), xmlString.size(), kOptions); !parsed) {
    spdlog::error("The string table is not well-formed: {}", parsed.description());
    return false;
  }

  // The table must be the document's second node, as it is after an XML declaration. A missing
  // node reads as an empty one in pugixml, so the chain needs no checks between its steps. A table
  // with fewer than two nodes is refused here, before the old rows are cleared.
  const pugi::xml_node table = document.first_child().next_sibling();
  if (!table.first_child().next_sibling()) return false;

  dictionary.clear();
  for (const pugi::xml_node& row : table) AddDictionary(row);

  // Reset first, so that a failed fill leaves no language selected.
  currentLanguage = LanguageType::UNKNOWN;
  if (!FillColumns()) return false;

  SetLanguage(LanguageType::ENGLISH);
  return true;
}

void CustomLocalization::AddDictionary(const pugi::xml_node& node) {
  if (node.type() == pugi::node_comment) return;

  const pugi::xml_attribute key = node.attribute("key");
  if (!key || Find(dictionary, key.value(), &Row::key)) {
    spdlog::error("Node: {}ex{}", OuterXml(node), key ? " The key is already taken" : " The row has no key");
    return;
  }

  Row& row = dictionary.emplace_back(Row{.key = key.value()});
  for (const pugi::xml_node& cell : node) row.cells.push_back(InnerXml(cell));
}

void CustomLocalization::SetLanguage(LanguageType languageType) {
  if (!Find(data, languageType, &Column::language)) {
    currentLanguage = LanguageType::UNKNOWN;
    return;
  }

  currentLanguage = languageType;
  // Set before the event goes out, because listeners such as LocalizationText read currentFont in
  // their handlers.
  currentFont = GetFont(languageType);
  UpdateLanguageEvent.Emit(languageType);
}

std::optional<std::string> CustomLocalization::Get(std::string_view key) {
  return Get(key, currentLanguage);
}

std::optional<std::string> CustomLocalization::Get(std::string_view key, LanguageType languageType) {
  const Column* column = Find(data, languageType, &Column::language);
  if (!column) return std::nullopt;

  const auto text = column->texts.find(key);
  // A cell that is a comment is found and returned as nothing, without being noted as a miss.
  if (text != column->texts.end()) return text->second;
  AssetMisses::Note("text", key);
  return std::nullopt;
}

// Searches one column at a time in header order, so a text shared by two languages is credited to
// the language named first. Within a column the earliest row wins.
std::optional<std::string> CustomLocalization::GetKey(std::string_view value, LanguageType& language) {
  for (const Column& column : data) {
    for (const Row& row : dictionary) {
      if (Get(row.key, column.language) != value) continue;

      language = column.language;
      return row.key;
    }
  }

  language = LanguageType::UNKNOWN;
  return std::nullopt;
}

const Font* CustomLocalization::GetFont(LanguageType languageType) {
  return LanguageFontTable::Instance().GetFont(languageType);
}

}  // namespace tavik
