/*
 * Checks the reader that turns the JSON of an atlas into pages and sprite entries. A small
 * document written here pins down how each field is split, broken variants pin down the messages,
 * and the shipped atlases are read a second time with a general JSON parser and compared field by
 * field. That comparison walks both results in step, so sizes are asserted before anything is
 * indexed.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/atlas_description.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The "note" of the second page and the "tint" of the button are the fields that the reader must
// pass over. The second sprite has an empty outline, which is valid.
constexpr const char* kTwoSprites = R"({
  "pages": [{"size": [256, 128]}, {"size": [64, 64], "note": "kept small"}],
  "sprites": {
    "button": {"border": [10, 12, 14, 16], "opaque": false, "origin": [-40, -20],
               "outline": [[1, 2], [79, 2], [79, 38]], "page": 0, "pivot": [0.5, 0.25],
               "rect": [2, 4, 80, 40], "tint": "none"},
    "tile": {"border": [0, 0, 0, 0], "opaque": true, "origin": [0, 0], "outline": [], "page": 1,
             "pivot": [0, 1], "rect": [0, 0, 64, 64]}
  }
})";

TEST(AtlasDescription, ReadsPagesAndSpritesAndPassesOverWhatItDoesNotKnow) {
  const AtlasDescription atlas = ReadAtlasDescription(kTwoSprites);
  EXPECT_EQ(atlas.pages, (std::vector<Vec2>{{256, 128}, {64, 64}}));
  ASSERT_EQ(atlas.sprites.size(), 2u);

  const AtlasDescription::Entry& button = atlas.sprites[0];
  EXPECT_EQ(button.name, "button");
  EXPECT_EQ(button.page, 0u);
  // The four numbers of "rect" are left, top, width and height: [2, 4, 80, 40] becomes a corner at
  // (2, 4) and a size of 80 by 40.
  EXPECT_EQ(button.topLeft, Vec2(2, 4));
  EXPECT_EQ(button.size, Vec2(80, 40));
  EXPECT_EQ(button.pivot, Vec2(0.5f, 0.25f));
  EXPECT_EQ(button.origin, Vec2(-40, -20));
  EXPECT_EQ(button.border, Vec4(10, 12, 14, 16));
  EXPECT_EQ(button.outline, (std::vector<Vec2>{{1, 2}, {79, 2}, {79, 38}}));
  EXPECT_FALSE(button.opaque);

  const AtlasDescription::Entry& tile = atlas.sprites[1];
  EXPECT_EQ(tile.name, "tile");
  EXPECT_EQ(tile.page, 1u);
  EXPECT_TRUE(tile.outline.empty());
  EXPECT_TRUE(tile.opaque);
}

TEST(AtlasDescription, ADamagedOneSaysWhatIsWrong) {
  // Each text breaks one thing. Sprite "a" has no "page", the "rect" of "b" has three numbers
  // where four are needed, and the outline of "c" holds 2 + 1 = 3 numbers, which do not make whole
  // points. The messages must name the sprite, so that a fault can be found in a large atlas.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "parse"},
      {R"({"pages": [{"size": [8, 8]}], "sprites": {"a": )", "parse"},
      {R"({"pages": [{"size": [8, 8]}]})", "lacks its pages or its sprites"},
      {R"({"pages": [{}], "sprites": {}})", "a page has no size"},
      {R"({"pages": [], "sprites": {"a": {"border": [0, 0, 0, 0], "opaque": false, "origin": [0, 0],
          "outline": [], "pivot": [0, 0], "rect": [0, 0, 8, 8]}}})",
       "\"a\" lacks a field"},
      {R"({"pages": [], "sprites": {"b": {"border": [0, 0, 0, 0], "opaque": false, "origin": [0, 0],
          "outline": [], "page": 0, "pivot": [0, 0], "rect": [0, 0, 8]}}})",
       "\"b\" has 3 numbers"},
      {R"({"pages": [], "sprites": {"c": {"border": [0, 0, 0, 0], "opaque": false, "origin": [0, 0],
          "outline": [[1, 2], [3]], "page": 0, "pivot": [0, 0], "rect": [0, 0, 8, 8]}}})",
       "\"c\" has 3 numbers"},
  };
  for (const auto& [text, says] : cases) {
    // The texts share one assertion, so the trace tells which of them failed.
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { ReadAtlasDescription(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(says)));
  }
}

using ShippedAtlases = EngineTest;

/// Every atlas that the build baked reads as the whole document of it says.
TEST_F(ShippedAtlases, ReadAsTheirDocumentsSay) {
  // Counted so that an empty or misdirected listing cannot pass by comparing nothing.
  int atlases = 0;
  for (const std::string& path : Resources::List("art")) {
    if (!path.ends_with("/atlas.json")) continue;
    SCOPED_TRACE(path);
    ++atlases;
    const std::string text = Resources::LoadText(path);
    const AtlasDescription atlas = ReadAtlasDescription(text);
    const nlohmann::json document = nlohmann::json::parse(text);

    ASSERT_EQ(atlas.pages.size(), document.at("pages").size());
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
      const auto& size = document.at("pages")[page].at("size");
      EXPECT_EQ(atlas.pages[page], Vec2(size[0].get<float>(), size[1].get<float>()));
    }
    ASSERT_EQ(atlas.sprites.size(), document.at("sprites").size());
    // The parser's default object keeps its keys sorted, so walking both together also demands
    // that the entries come in order of name. The equal sizes asserted above keep this iterator
    // from running past the end.
    auto entry = atlas.sprites.begin();
    for (const auto& [name, sprite] : document.at("sprites").items()) {
      // Takes two neighbouring numbers of a field, so "rect" from 0 gives the corner and from 2
      // the size.
      const auto pair = [&](const char* field, int first) {
        return Vec2(sprite.at(field)[first].get<float>(), sprite.at(field)[first + 1].get<float>());
      };
      EXPECT_EQ(entry->name, name);
      EXPECT_EQ(entry->page, sprite.at("page").get<std::size_t>());
      EXPECT_EQ(entry->topLeft, pair("rect", 0));
      EXPECT_EQ(entry->size, pair("rect", 2));
      EXPECT_EQ(entry->pivot, pair("pivot", 0));
      EXPECT_EQ(entry->origin, pair("origin", 0));
      EXPECT_EQ(entry->border, Vec4(pair("border", 0), pair("border", 2)));
      EXPECT_EQ(entry->opaque, sprite.at("opaque").get<bool>());
      // Stops here on a different count, since the loop below indexes the document with the
      // entry's corners.
      ASSERT_EQ(entry->outline.size(), sprite.at("outline").size());
      for (std::size_t corner = 0; corner < entry->outline.size(); ++corner) {
        const auto& point = sprite.at("outline")[corner];
        EXPECT_EQ(entry->outline[corner], Vec2(point[0].get<float>(), point[1].get<float>()));
      }
      ++entry;
    }
  }
  EXPECT_GT(atlases, 20);
}

}  // namespace
}  // namespace tavik
