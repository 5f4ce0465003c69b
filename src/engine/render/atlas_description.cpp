/*
 * Turns the JSON text of an atlas into a list of page sizes and a list of sprites while the parser
 * runs over it. Reader tells the names of sections, entries and fields apart by how deeply they
 * are nested. Numbers pile up until their field's array closes, the field then goes into the
 * current entry, and the entry joins the result when its object closes. A handler that returns
 * false stops the parse, and its message is thrown once the parser has returned.
 */
#include "engine/render/atlas_description.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavik {
namespace {

using Json = nlohmann::json;

// How deep the parser is when it meets each part: 1 in the whole, 2 in the list of pages or of sprites, 3 in
// one page or sprite, 4 and more in the numbers of one of its fields.
constexpr int kSectionDepth = 1;
// In {"sprites": {"ace": {"rect": [0, 0, 64, 32]}}} the key sprites is met at depth 1, ace at 2,
// rect at 3, and the four numbers at 4.
constexpr int kEntryDepth = 3;

enum class Section { Other, Pages, Sprites };

enum class Field : std::uint8_t { Other, Size, Page, Rect, Pivot, Origin, Border, Outline, Opaque };

Field FieldNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Field> kFields[] = {
      {"size", Field::Size},       {"page", Field::Page},     {"rect", Field::Rect},
      {"pivot", Field::Pivot},     {"origin", Field::Origin}, {"border", Field::Border},
      {"outline", Field::Outline}, {"opaque", Field::Opaque},
  };
  for (const auto& [each, field] : kFields) {
    if (each == name) return field;
  }
  return Field::Other;
}

constexpr unsigned Bit(Field field) {
  return 1U << static_cast<unsigned>(field);
}

// Size is left out, because a sprite's size comes with its Rect. The mask holds bits 2 to 8, which
// make 508.
constexpr unsigned kSpriteFields = Bit(Field::Page) | Bit(Field::Rect) | Bit(Field::Pivot) |
                                   Bit(Field::Origin) | Bit(Field::Border) | Bit(Field::Outline) |
                                   Bit(Field::Opaque);

/// Takes the parser's events one by one, and keeps of them what a sprite or a page needs. Anything else in
/// the text is passed over.
class Reader final : public nlohmann::json_sax<Json> {
 public:
  AtlasDescription description;
  std::string error;

  bool null() override { return true; }
  bool string(string_t& /*value*/) override { return true; }
  bool binary(binary_t& /*value*/) override { return true; }

  bool boolean(bool value) override {
    if (depth_ == kEntryDepth && field_ == Field::Opaque) {
      entry_.opaque = value;
      seen_ |= Bit(Field::Opaque);
    }
    return true;
  }

  bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Number(value); }

  bool start_object(std::size_t /*elements*/) override {
    if (++depth_ == kEntryDepth) {
      // The assignment also puts the other members back to their defaults, so nothing of the entry
      // before stays in this one.
      entry_ = {.name = std::move(name_)};
      seen_ = 0;
    }
    return true;
  }

  bool key(string_t& name) override {
    if (depth_ == kSectionDepth) {
      section_ = name == "pages" ? Section::Pages : name == "sprites" ? Section::Sprites : Section::Other;
      if (section_ != Section::Other) sections_ |= 1U << static_cast<unsigned>(section_);
    } else if (depth_ == kEntryDepth - 1) {
      name_ = std::move(name);
    } else if (depth_ == kEntryDepth) {
      field_ = FieldNamed(name);
      numbers_.clear();
    }
    return true;
  }

  bool end_object() override {
    // EndEntry must run while the depth still counts the entry, so the check comes before the
    // decrement.
    const bool ok = depth_ != kEntryDepth || EndEntry();
    --depth_;
    return ok;
  }

  bool start_array(std::size_t /*elements*/) override {
    ++depth_;
    return true;
  }

  // Here the depth drops first, as only the bracket that leads back to depth 3 ends a field. The
  // inner brackets of [[0, 0], [8, 0], [8, 8]] lead from 5 to 4, so its numbers gather in one run
  // of six.
  bool end_array() override { return --depth_ != kEntryDepth || EndField(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& exception) override {
    return Fail(exception.what());
  }

  /// Whether the text had both of its lists.
  bool IsWhole() const {
    // The bits are 2 for the pages and 4 for the sprites, 6 together. They are set when the key is
    // met, so an empty list counts as present.
    return sections_ ==
           (1U << static_cast<unsigned>(Section::Pages) | 1U << static_cast<unsigned>(Section::Sprites));
  }

 private:
  bool Fail(std::string what) {
    error = std::move(what);
    return false;
  }

  // A negative page is passed over and leaves its bit unset, so EndEntry reports the sprite as
  // lacking a field.
  bool Number(double value) {
    if (depth_ > kEntryDepth) {
      numbers_.push_back(static_cast<float>(value));
    } else if (depth_ == kEntryDepth && field_ == Field::Page && value >= 0) {
      entry_.page = static_cast<std::size_t>(value);
      seen_ |= Bit(Field::Page);
    }
    return true;
  }

  /// The numbers of a field are all there.
  bool EndField() {
    if (field_ == Field::Other || field_ == Field::Page || field_ == Field::Opaque) return true;
    const bool paired = numbers_.size() % 2 == 0;
    // An outline may have any even count, none included, so it is measured against itself. A
    // rectangle or a border needs 4 numbers, the rest 2.
    const std::size_t wanted = field_ == Field::Outline                           ? numbers_.size()
                               : field_ == Field::Rect || field_ == Field::Border ? 4
                                                                                  : 2;
    if (numbers_.size() != wanted || !paired) {
      return Fail(fmt::format("a field of \"{}\" has {} numbers", entry_.name, numbers_.size()));
    }

    const auto pair = [this](std::size_t first) { return Vec2(numbers_[first], numbers_[first + 1]); };
    switch (field_) {
      case Field::Size:
        pageSize_ = pair(0);
        break;
      case Field::Rect:
        entry_.topLeft = pair(0);
        entry_.size = pair(2);
        break;
      case Field::Pivot:
        entry_.pivot = pair(0);
        break;
      case Field::Origin:
        entry_.origin = pair(0);
        break;
      case Field::Border:
        entry_.border = {pair(0), pair(2)};
        break;
      case Field::Outline:
        entry_.outline.clear();
        for (std::size_t first = 0; first < wanted; first += 2) entry_.outline.push_back(pair(first));
        break;
      default:
        break;
    }
    seen_ |= Bit(field_);
    return true;
  }

  /// A page or a sprite is all there.
  bool EndEntry() {
    if (section_ == Section::Pages) {
      // pageSize_ outlives its page. The bit, cleared with each entry, keeps a page from taking
      // the size of the one before.
      if (!(seen_ & Bit(Field::Size))) return Fail("a page has no size");
      description.pages.push_back(pageSize_);
    } else if (section_ == Section::Sprites) {
      if ((seen_ & kSpriteFields) != kSpriteFields)
        return Fail(fmt::format("the sprite \"{}\" lacks a field", entry_.name));
      description.sprites.push_back(std::move(entry_));
    }
    return true;
  }

  int depth_ = 0;
  Section section_ = Section::Other;
  unsigned sections_ = 0;
  Field field_ = Field::Other;
  unsigned seen_ = 0;
  std::string name_;
  AtlasDescription::Entry entry_;
  Vec2 pageSize_{0};
  std::vector<float> numbers_;
};

}  // namespace

AtlasDescription ReadAtlasDescription(std::string_view text) {
  Reader reader;
  const bool read = Json::sax_parse(text.begin(), text.end(), &reader);
  if (!read) throw std::runtime_error(reader.error.empty() ? "it does not read" : reader.error);
  if (!reader.IsWhole()) throw std::runtime_error("it lacks its pages or its sprites");
  // A member of a local is not moved on return by itself, and without the move the lists would be
  // copied.
  return std::move(reader.description);
}

}  // namespace tavik
