/*
 * Covers the property setters and the two components that write into a label: one formats amounts
 * of money and counts up to them, the other cuts a text to the label's width. The fixtures put the
 * component on an empty label, and the tests read back the text after simulated time has passed.
 */
#include <gmock/gmock.h>

#include "core/ui/extensions/cash_text.h"
#include "core/ui/extensions/extensions_fixture.h"
#include "core/ui/extensions/set_property_utility_ext.h"
#include "core/ui/extensions/suffix_text.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

TEST(SetPropertyUtilityExtTest, StoresOnlyWhatDiffers) {
  Color color = kWhite;
  EXPECT_FALSE(SetPropertyUtilityExt::SetColor(color, kWhite));
  // A difference in alpha alone counts as a change.
  EXPECT_TRUE(SetPropertyUtilityExt::SetColor(color, Color(1, 1, 1, 0.5f)));
  EXPECT_EQ(color.a, 0.5f);

  Vec2 size(3);
  EXPECT_FALSE(SetPropertyUtilityExt::SetStruct(size, Vec2(3)));
  EXPECT_TRUE(SetPropertyUtilityExt::SetStruct(size, Vec2(4, 3)));

  // Two variables with equal values: SetClass compares the addresses, so changing from one to the
  // other counts as a change.
  const int one = 1;
  const int other = 1;
  const int* held = nullptr;
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(held, static_cast<const int*>(nullptr)));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(held, &one));
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(held, &one));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(held, &other));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(held, static_cast<const int*>(nullptr)));
}

class Cash : public ExtensionsTest {
 protected:
  Cash() {
    Text& label = NewLabel("", {400, 60});
    cash = &label.node().Add<CashText>();
    cash->Text = label;
  }

  // Reads the label itself, so it gives what is on screen during a count, while Number already
  // holds the target.
  std::string Shown() const { return cash->Text->GetText(); }

  CashText* cash = nullptr;
};

TEST_F(Cash, CountsToAnAmountOrShowsABigOneShortAtOnce) {
  cash->SetCash(1500, false);
  EXPECT_EQ(Shown(), "1,500");
  EXPECT_EQ(cash->Number, 1500);

  cash->SetCash(9'999'999, true);
  Wait(0.5);
  const std::string halfway = Shown();
  EXPECT_NE(halfway, "1,500");
  EXPECT_NE(halfway, "9,999,999");
  // The target is stored when the count starts, not when it ends.
  EXPECT_EQ(cash->Number, 9'999'999);
  Wait(1.0);
  EXPECT_NE(Shown(), "9,999,999");  // Counting up takes 1.8 s.
  // The waits add up to 1.9 s, just past the 1.8 s of the count; at 1.5 s it was still running.
  Wait(0.4);
  EXPECT_EQ(Shown(), "9,999,999");

  cash->SetCash(2000, true);
  Wait(1.05);
  EXPECT_EQ(Shown(), "2,000");  // Counting down takes 1 s.

  cash->SetCash(10'000'000, true);
  // From ten million on, the short form appears at once even when a count is asked for, and Number
  // keeps the last amount below that.
  EXPECT_EQ(Shown(), "10.00M");
  EXPECT_EQ(cash->Number, 2000);
  cash->SetCash(1'234'567'890, false);
  EXPECT_EQ(Shown(), "1.23B");

  // A count under way is stopped by the next amount, and by the end of its label.
  cash->SetCash(0, true);
  cash->SetCash(5, false);
  Wait(2);
  EXPECT_EQ(Shown(), "5");
  cash->SetCash(9000, true);
  cash->node().Destroy();
  // Passes simply by running on: the count must not touch its label once the node is gone. The
  // pointer to the component is not used after this.
  Wait(2);
}

TEST_F(Cash, ShortFormsTakeOneDecimal) {
  struct Case {
    std::int64_t amount;
    const char* small;
    const char* leaderBoard;
  };
  // The two forms differ between ten thousand and a million, where the leader board still writes
  // all digits. The unit is picked before rounding, so 999,999 is 999.999 thousand and reads
  // 1,000.0k instead of 1.0M.
  const Case cases[] = {
      {9'999, "9,999", "9,999"},
      {10'000, "10.0k", "10,000"},
      {999'999, "1,000.0k", "999,999"},
      {1'000'000, "1.0M", "1.0M"},
      {25'560'000, "25.6M", "25.6M"},
      {1'000'000'000, "1.0B", "1.0B"},
      {0, "0", "0"},
  };
  for (const Case& test : cases) {
    cash->SetSmallCash(test.amount);
    EXPECT_EQ(Shown(), test.small) << test.amount;
    cash->SetLeaderBoardCash(test.amount);
    EXPECT_EQ(Shown(), test.leaderBoard) << test.amount;
  }
  // The short forms change the label and leave Number alone.
  EXPECT_EQ(cash->Number, 0);
}

class Suffix : public ExtensionsTest {
 protected:
  Suffix() {
    Text& label = NewLabel("", {220, 50});
    label.fontSize = 32;
    suffix = &label.node().Add<SuffixText>();
  }

  SuffixText* suffix = nullptr;
};

TEST_F(Suffix, CutsATextTooWideAndLeavesOneThatFits) {
  // The limit equals the width given to the label in the fixture.
  EXPECT_EQ(suffix->maxWidth, 220);
  suffix->SetText("Mia");
  EXPECT_EQ(suffix->Label->GetText(), "Mia");

  const std::string name = "Maximiliane Wolkenstein";
  suffix->SetText(name);
  const std::string shown = suffix->Label->GetText();
  ASSERT_TRUE(shown.ends_with("..."));
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_TRUE(name.starts_with(kept));
  EXPECT_LE(suffix->CalculateLengthOfText(shown), suffix->maxWidth);
  // Two characters more would be too wide. One more might still fit, because cutting drops a
  // further character after the limit is found.
  EXPECT_GT(suffix->CalculateLengthOfText(name.substr(0, kept.size() + 2) + "..."), suffix->maxWidth);

  // Each character counts by its whole advance, and a cut text keeps whole characters.
  EXPECT_EQ(suffix->CalculateLengthOfText("ii"), 2 * suffix->CalculateLengthOfText("i"));
  EXPECT_EQ(suffix->StripLength("ééé", 0), "");
  // There is room for all three, yet the last one goes. It is removed whole, although é takes two
  // bytes in UTF-8.
  EXPECT_EQ(suffix->StripLength("ééé", 1000), "éé");
}

}  // namespace
}  // namespace tavik::Brisolt::UIExtensions
