/*
 * Runs whole bakes on small SVG files in a temporary folder and checks the atlas that comes out. A
 * test puts art below root/art, bakes it into root/out, then looks up JSON entries and page pixels
 * there. Both are read from disk at each question, so they reflect the latest bake. Colours go in
 * as SVG names and are compared as packed numbers.
 */
#include "baker/bake.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "baker/image.h"

namespace baker {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRed = 0xff0000;
constexpr int kLime = 0x00ff00;
constexpr int kBlue = 0x0000ff;

std::string Svg(const std::string& body, const std::string& attributes = "viewBox='0 0 20 20'") {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

std::string Filled(const std::string& paint) {
  return "<rect width='2000' height='2000' fill='" + paint + "'/>";
}

std::string Paint(const std::string& id, const std::string& colour) {
  return "<defs><linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient></defs>";
}

class BakeTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(root); }

  void Put(const std::string& name, const std::string& content) { WriteFile(root / "art" / name, content); }
  int Bake() { return BakeArt(root / "art", root / "out", cache); }

  json Atlas() { return json::parse(ReadFile(root / "out/ui/atlas.json")); }
  json Entry(const std::string& name) { return Atlas()["sprites"].at(name); }

  Image Page(int number, const std::string& scale) {
    return Image::FromPng(ReadFile(root / "out/ui" / (std::to_string(number) + "@" + scale + ".png")));
  }

  // The colour at x, y units from the sprite's top left.
  int ColourOf(const std::string& name, int x, int y, const std::string& scale = "1") {
    const json entry = Entry(name);
    // Scaled after the sprite's place on the page is added, then cut to a whole pixel: at scale
    // 1.5, unit 5 is pixel 7.
    const auto pixels = [&](int units) { return static_cast<int>(units * std::stod(scale)); };
    const Pixel pixel =
        Page(entry["page"], scale)
            .At(pixels(x + entry["rect"][0].get<int>()), pixels(y + entry["rect"][1].get<int>()));
    return pixel.red << 16 | pixel.green << 8 | pixel.blue;
  }

  // The process id keeps parallel runs apart. Declared before cache, whose initialiser reads it.
  const fs::path root = fs::temp_directory_path() / ("tavik-baker-" + std::to_string(getpid()));
  Cache cache{root / "cache"};
};

TEST_F(BakeTest, DescribesEachMemberOfAFamily) {
  Put("ui/key.svg", Svg("<metadata><sprite name='key' tint='red'/>"
                        "<sprite name='mini' tint='blue' viewBox='110 210 20 10' fit='10' border='2 2 4 4'/>"
                        "</metadata><rect x='110' y='210' width='20' height='10' fill='{tint}'/>",
                        "viewBox='100 200 40 40' data-pivot='110 210' data-border='1 2 3 4'"));
  Bake();

  // The pivot 110 210 lies a quarter of the 40-unit box from the left and from the top; its y is
  // counted from the bottom, so it reads 0.75. The outline counts from the viewBox corner, so x
  // 110 to 130 becomes 10 to 30.
  json key = Entry("key");
  EXPECT_EQ(key["origin"], json({100, 200}));
  EXPECT_EQ(key["pivot"], json({0.25, 0.75}));
  EXPECT_EQ(key["border"], json({1, 2, 3, 4}));
  EXPECT_EQ(key["opaque"], false);
  EXPECT_EQ(key["outline"], json({{30, 10}, {30, 20}, {10, 20}, {10, 10}}));
  EXPECT_EQ(ColourOf("key", 10, 10), kRed) << "an edge keeps its hue when it is scaled down";

  // Fitting the 20 by 10 viewBox to 10 halves it to 10 by 5, and the border with it. The rectangle
  // fills this box exactly, hence opaque.
  json mini = Entry("mini");
  EXPECT_EQ(mini["rect"][2], 10);
  EXPECT_EQ(mini["rect"][3], 5);
  EXPECT_EQ(mini["border"], json({1, 1, 2, 2}));
  EXPECT_EQ(mini["opaque"], true);
  EXPECT_EQ(ColourOf("mini", 5, 2), kBlue);
}

TEST_F(BakeTest, TheNearestDefinitionWinsAndAnIncludeKeepsItsOwn) {
  Put("_defs.svg", Svg(Paint("coat", "red")));
  Put("ui/_defs.svg", Svg(Paint("coat", "lime")));
  Put("rooms/wall.svg", Svg(Filled("url(#coat)")));
  Put("rooms/_patch.svg", Svg(Filled("{tint}")));
  Put("ui/own.svg", Svg(Paint("coat", "blue") + Filled("url(#coat)")));
  Put("ui/view.svg", Svg(Filled("url(#coat)") +
                         "<include file='../rooms/wall.svg' transform='translate(10 0)'/>"
                         "<include file='../rooms/_patch.svg' tint='blue' transform='translate(0 10)'/>"));
  Bake();

  EXPECT_EQ(ColourOf("own", 4, 4), kBlue);
  // The view shows its own lime at the top left, the wall from x 10 and the patch from y 10. The
  // wall stays red because coat is looked up from rooms, where only the top _defs.svg applies.
  EXPECT_EQ(ColourOf("view", 4, 4), kLime);
  EXPECT_EQ(ColourOf("view", 15, 4), kRed);
  EXPECT_EQ(ColourOf("view", 4, 15), kBlue);
}

TEST_F(BakeTest, SpillsOntoMorePagesWithTheSameLayoutAndRepeatedEdgesAtBothScales) {
  const std::map<std::string, int> colours = {{"red", kRed}, {"lime", kLime}, {"blue", kBlue}};
  for (const auto& [name, colour] : colours)
    Put("ui/" + name + ".svg", Svg(Filled(name), "viewBox='0 0 701 501'"));
  Bake();

  const json pages = Atlas()["pages"];
  // Asserted, not expected, because pages[1] is read next.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Page(1, "1.5").Width(), pages[1]["size"][0].get<int>() * 1.5);
  for (const auto& [name, colour] : colours) {
    for (const std::string scale : {"1", "1.5"}) {
      // Both points lie two units outside the 701 by 501 picture, so they fall on the repeated
      // edge.
      EXPECT_EQ(ColourOf(name, -2, -2, scale), colour);
      EXPECT_EQ(ColourOf(name, 702, 502, scale), colour);
    }
  }
}

TEST_F(BakeTest, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
  Put("_defs.svg", Svg(Paint("coat", "red")));
  Put("ui/dot.svg", Svg(Filled("url(#coat)")));
  Put("rooms/hall/wall.svg", Svg(Filled("blue")));
  EXPECT_EQ(Bake(), 2);
  EXPECT_EQ(Bake(), 0);

  Put("_defs.svg", Svg(Paint("coat", "lime")));
  // Only dot.svg refers to coat, so rooms is not counted, though the changed file lies above both
  // folders.
  EXPECT_EQ(Bake(), 1);

  fs::remove(root / "out/ui/0@1.png");
  fs::remove_all(root / "art/rooms");
  // The one counted is ui, whose page was deleted; dropping rooms adds nothing.
  EXPECT_EQ(Bake(), 1);
  EXPECT_EQ(ColourOf("dot", 4, 4), kLime);
  EXPECT_FALSE(fs::exists(root / "out/rooms"));
}

TEST_F(BakeTest, DoesWithoutACacheThatCannotBeWritten) {
  Put("ui/dot.svg", Svg(Filled("red")));
  // dot.svg is a regular file, so no folder can be made below it.
  cache = Cache(root / "art/ui/dot.svg/cache");
  EXPECT_EQ(Bake(), 1);
}

TEST_F(BakeTest, AFaultNamesItsFile) {
  const std::pair<std::string, std::string> cases[] = {
      {Svg("\n<g>"), "line 2"},
      {Svg(Filled("{tint}")), "{tint}"},
      {Svg(Filled("url(#nowhere)")), "#nowhere"},
      {Svg("<use href='#nothing'/>"), "#nothing"},
      {Svg("<metadata><sprite name='good'/></metadata>"), "good is also in"},
      {Svg("<filter><feDropShadow/></filter>"), "feDropShadow"},
      {Svg("<include file='bad.svg'/>"), "includes itself"},
      {Svg("<include file='lost.svg'/>"), "lost.svg"},
      {Svg("<g x='1' x='2'/>"), "cannot be drawn"},
      {Svg("", "viewBox='0 0 20'"), "viewBox"},
      {Svg("", "viewBox='0 0 1400 20'"), "larger than"},
  };
  Put("ui/good.svg", Svg(Filled("red")));
  // good.svg stays in place for the case that claims its name again; each round overwrites
  // bad.svg.
  for (const auto& [source, fault] : cases) {
    Put("ui/bad.svg", source);
    EXPECT_THAT([&] { Bake(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace baker
