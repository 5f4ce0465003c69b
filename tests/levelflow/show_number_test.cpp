// A number in digit sprites, laid out by each digit's own width.

#include <gmock/gmock.h>

#include "levelflow/older/scene_widgets.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

class DigitNumber : public EngineTest {
 protected:
  DigitNumber() {
    // Only the 1 is narrow, so a row laid out with one fixed pitch could not give the edges
    // expected below.
    for (int d = 0; d < 10; ++d) digits[d].size = {d == 1 ? 10.0f : 20.0f, 30};  // a narrow one
    auto& widget = NewNode("Number").Add<ShowNumber>();
    // Four images are enough for the longest value tried, 1111; shorter values leave some unused.
    for (int i = 0; i < 4; ++i) widget.numImage.emplace_back(&widget.node().AddChild("Digit").Add<Image>());
    // A sprite's index must be the digit it shows. The pointers lead into the fixture's own array,
    // so it must live as long as they are used.
    for (const Sprite& each : digits) widget.numSprite.push_back(&each);
    widget.interval = 4;
    number = widget;
  }

  /// The left and right edges of each shown digit.
  std::vector<std::pair<float, float>> Edges() {
    std::vector<std::pair<float, float>> edges;
    for (const Ref<Image>& each : number->numImage) {
      if (!each->node().IsActive()) continue;
      // The position is taken as the digit's centre: the 1 of a left-aligned 210 is at 29 and 10
      // wide, so its edges are 24 and 34.
      const float x = each->node().LocalPosition().x;
      const float half = each->node().Size().x / 2;
      edges.emplace_back(x - half, x + half);
    }
    return edges;
  }

  std::array<Sprite, 10> digits{};
  Ref<ShowNumber> number;
};

TEST_F(DigitNumber, ShowsEachDigitAtItsOwnWidthAndAlignsTheRow) {
  using Edge = std::pair<float, float>;
  struct Case {
    NumAlignmnet alignment;
    int value;
    std::vector<Edge> edges;
  };
  // 2, 1 and 0 are 20, 10 and 20 wide with 4 between: a row of 58.
  const Case cases[] = {
      {NumAlignmnet::Left, 210, {{0, 20}, {24, 34}, {38, 58}}},
      {NumAlignmnet::Mid, 210, {{-29, -9}, {-5, 5}, {9, 29}}},
      {NumAlignmnet::Right, 210, {{-58, -38}, {-34, -24}, {-20, 0}}},
      {NumAlignmnet::Mid, 7, {{-10, 10}}},
      {NumAlignmnet::Right, 1111, {{-52, -42}, {-38, -28}, {-24, -14}, {-10, 0}}},
  };
  // One widget serves the cases in turn, so 7 after 210 also checks that leftover digits are
  // hidden; Edges would otherwise return three pairs.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.value);
    number->numAlignmnet = each.alignment;
    number->ShowNumberValue(each.value);
    EXPECT_EQ(Edges(), each.edges);
    const std::string text = std::to_string(each.value);
    for (std::size_t i = 0; i < text.size(); ++i) {
      EXPECT_EQ(number->numImage[i]->sprite, &digits[text[i] - '0']) << i;
    }
  }
}

}  // namespace
}  // namespace tavik
