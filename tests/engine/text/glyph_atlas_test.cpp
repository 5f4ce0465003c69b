#include "engine/text/glyph_atlas.h"

#include <gmock/gmock.h>

#include "engine/text/typeface.h"

namespace tavik {
namespace {

TEST(GlyphAtlas, OneThatRunsFullIsFollowedByALargerOneUpToABound) {
  const Typeface typeface("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
  constexpr unsigned kGlyph = 40;  // one that shows something

  std::vector<int> sides;
  for (int atlas = 0; atlas < 3; ++atlas) {
    GlyphAtlas& current = GlyphAtlas::Current();
    sides.push_back(current.Size().width);
    // Large glyphs, a size of each, until no more fit.
    float pixelsPerEm = 200;
    while (current.Get({&typeface, kGlyph, pixelsPerEm, 0})) pixelsPerEm += 1;
    EXPECT_GT(pixelsPerEm, 220) << "atlas " << atlas << " held too few";
    GlyphAtlas::StartAfresh();
  }
  EXPECT_THAT(sides, testing::ElementsAre(1024, 2048, 2048));
}

}  // namespace
}  // namespace tavik
