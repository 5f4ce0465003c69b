/*
 * Checks how level files are found, decrypted and parsed, and how a fixed deal is chosen from
 * them. Small cases are built as XML by Source, where a test changes one element and parses the
 * result; the shipped levels then go through the whole path from file to data. ParseLevel answers
 * with either a level or a reason, and the tests for broken input rely on that pair. The last test
 * holds the cipher against a result from OpenSSL.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>
#include <random>

#include "engine/assets/resources.h"
#include "engine/assets/settings.h"
#include "levelflow/level_numbers.h"
#include "play/level/encrypt_data.h"
#include "play/level/level_file.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

/// A level of one layer and one row: a card per code, and the other elements as given.
struct Source {
  std::vector<int> codes{1, 1};
  std::string cardPos;
  std::string cardAngle;
  std::string fixedCard = "Random";
  std::string isUseSave = "1";

  // Writes deliberately untidy input that must still be read: spaces around the 12, a plus sign
  // before the 1, and line breaks in the map. The map also ends in a 9 that mapSize does not
  // count, so for two codes the text holds three numbers and the reader takes the first two.
  std::string Xml() const {
    std::string map;
    for (int code : codes) map += fmt::format("{}, ", code);
    return fmt::format(
        "<LevelData><handCardCount> 12 </handCardCount><bossCardCount>+1</bossCardCount>"
        "<isUseSave>{}</isUseSave><targetScore>3000</targetScore><targetCombo>0</targetCombo>"
        "<kelpMax>3</kelpMax><mapSize>1,1,{}</mapSize><map>\n {}\n 9</map><cardPos>{}</cardPos>"
        "<cardAngle>{}</cardAngle><fixedCard>{}</fixedCard></LevelData>",
        isUseSave, codes.size(), map, cardPos, cardAngle, fixedCard);
  }

  // A refusal fails the test but returns an empty level, so the checks after it still run and show
  // their own differences.
  LevelData Parse() const {
    const LevelReading reading = ParseLevel(Xml());
    EXPECT_TRUE(reading.level) << reading.error << " in " << Xml();
    return reading.level.value_or(LevelData{});
  }
};

TEST(LevelFile, PathsByTheDigitsOfTheNumber) {
  EXPECT_EQ(LevelPath(7), "Map/Level007");
  EXPECT_EQ(LevelPath(9), "Map/Level009");
  EXPECT_EQ(LevelPath(10), "Map/Level010");
  EXPECT_EQ(LevelPath(42), "Map/Level042");
  EXPECT_EQ(LevelPath(100), "Map/Level100");
  EXPECT_EQ(LevelPath(500), "Map/Level500");
}

TEST(LevelFile, ReadsCountsGridAndPlaces) {
  Source source;
  // Code 0 is an empty cell, so four cells hold three cards. Code 3 counts as a gold target and 70
  // as a blue one. The extra 9 at the end of the map would be a second gold target if it were
  // read.
  source.codes = {3, 0, 70, 41};
  const LevelData level = source.Parse();
  EXPECT_EQ(level.handCardCount, 12);
  EXPECT_EQ(level.bossCardCount, 1);
  EXPECT_TRUE(level.isUseSave);
  EXPECT_EQ(level.kelpMax, 3);
  EXPECT_EQ(level.tableCards, 3);
  EXPECT_EQ(level.map.At(0, 0, 2), 70);
  EXPECT_EQ(level.targetCard, 1);
  EXPECT_EQ(level.blueCardCount, 1);
  EXPECT_TRUE(level.tableCardPos.empty());

  // Just "1" turns the flag on; another number reads as false and not as an error.
  source.isUseSave = "2";
  EXPECT_FALSE(source.Parse().isUseSave);
}

TEST(LevelFile, OneEntryOfPlacesOrAnglesIsNone) {
  Source source;
  source.cardPos = "1.5,2";
  source.cardAngle = "30";
  EXPECT_TRUE(source.Parse().tableCardPos.empty());
  EXPECT_TRUE(source.Parse().tableCardAngle.empty());

  // Places are split by a bar and angles by a comma. Two entries are enough to count as a list.
  source.cardPos = "1.5,2|-3,4.25";
  source.cardAngle = "30,-12.5";
  const LevelData placed = source.Parse();
  ASSERT_EQ(placed.tableCardPos.size(), 2);
  EXPECT_EQ(placed.tableCardPos[1], Vec3(-3, 4.25f, 0));
  // The sign turns over on the way in: -12.5 in the file becomes 12.5.
  EXPECT_EQ(placed.tableCardAngle[1], Vec3(0, 0, 12.5f)) << "clockwise in the file";
  EXPECT_FALSE(placed.needScale);
}

TEST(LevelFile, ACardBeyondTenUnitsSidewaysScalesTheBoard) {
  // The limit itself is still inside: 10 and -10 keep the size, 10.5 and -10.5 do not.
  for (const auto& [x, scales] : std::vector<std::pair<std::string, bool>>{
           {"10.5", true}, {"10", false}, {"-10", false}, {"-10.5", true}}) {
    Source source;
    // The second place at 0,0 is needed, since a single entry would be read as no places at all.
    source.cardPos = x + ",0|0,0";
    EXPECT_EQ(source.Parse().needScale, scales) << x;
  }
}

TEST(LevelFile, GoldAndBlueTargetsMakeAtMostFive) {
  Source source;
  // Four gold codes and three blue ones make 7. The gold cards are counted in full, and the blue
  // ones are cut to the 1 that is left of five.
  source.codes = {3, 4, 9, 10, 69, 70, 69};
  EXPECT_EQ(source.Parse().targetCard, 4);
  EXPECT_EQ(source.Parse().blueCardCount, 1);
  source.codes = {3, 4, 69, 70};
  EXPECT_EQ(source.Parse().targetCard, 2);
  EXPECT_EQ(source.Parse().blueCardCount, 2);
}

TEST(LevelFile, EachEntryDealsItsFixedValuesOnce) {
  Source source;
  // Entries are split by a percent sign, and within one the hand comes before the bar and the
  // table after it. The table parts that apply have two values, one for each card of the source.
  source.fixedCard = "1,2,3|4,5%6,7|8,9%Random%0|1,2";
  const LevelData level = source.Parse();
  EXPECT_EQ(ChooseFixedDeal(level, 1).hand, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ChooseFixedDeal(level, 1).table, (std::vector<int>{4, 5}));
  EXPECT_EQ(ChooseFixedDeal(level, 2).table, (std::vector<int>{8, 9}));
  EXPECT_TRUE(ChooseFixedDeal(level, 3).hand.empty());
  EXPECT_TRUE(ChooseFixedDeal(level, 4).table.empty()) << "a single hand value fixes nothing";
  // There are four entries, so the fifth time nothing is fixed.
  EXPECT_TRUE(ChooseFixedDeal(level, 5).hand.empty());

  EXPECT_EQ(EntryNumber(12, 2), 2);
  // These levels stay at the first entry however often they are opened, here with a count of 9.
  for (int always : {1, 2, 3, 4, 5, 17}) EXPECT_EQ(EntryNumber(always, 9), 1);
  EXPECT_EQ(EntryCounterKey(12), "EnterLevel12Count");

  // The preferences file may hold any count, and one more must not overflow.
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (const auto& [stored, raised] :
       {std::pair{0, 1}, {41, 42}, {kLargest - 1, kLargest}, {kLargest, kLargest}}) {
    EXPECT_EQ(RaisedEntryCounter(stored), raised) << stored;
  }
}

TEST(LevelFile, BrokenFilesGiveAReason) {
  struct Case {
    std::string xml;
    std::string reason;
  };
  Source cut;
  cut.codes = {1, 1};
  // The replacements below search this text for exact pieces. If Xml() changes so that one isn't
  // found, replace() throws instead of giving a broken file.
  const std::string whole = cut.Xml();
  Source shortTable;
  // One table value for two cards.
  shortTable.fixedCard = "1,2|3";
  Source badValue;
  // A fixed value of 13 is refused, and the reason has to quote it.
  badValue.fixedCard = "1,2|3,13";
  Source badCode;
  badCode.codes = {1, 99};
  for (const Case& each : std::vector<Case>{
           {"", "XML"},
           {whole.substr(0, whole.size() / 2), "XML"},
           {"<Other/>", "LevelData"},
           {std::string(whole).replace(whole.find("<kelpMax>3"), 10, "<kelpMax>x"), "kelpMax"},
           {std::string(whole).replace(whole.find("1,1,2"), 5, "1,1,9"), "map has"},
           {shortTable.Xml(), "cover every table card"},
           {badValue.Xml(), "13"},
           {badCode.Xml(), "99"},
       }) {
    const LevelReading reading = ParseLevel(each.xml);
    EXPECT_FALSE(reading.level) << each.xml;
    // Looks for a piece of the reason, so the wording around it may change.
    EXPECT_NE(reading.error.find(each.reason), std::string::npos) << reading.error;
  }
}

class ShippedLevels : public EngineTest {
 protected:
  // Initialized after the EngineTest part of the object, as members follow their base class.
  const std::string key = Settings::Text("levelKey");
};

TEST_F(ShippedLevels, EveryFileReadsWithTheLevelKey) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    const LevelReading reading = ReadLevel(level, key);
    ASSERT_TRUE(reading.level) << level << ": " << reading.error;
    EXPECT_GT(reading.level->handCardCount, 0) << level;
    EXPECT_LE(reading.level->kelpMax, 5) << level << " has more kelp than the kelp pictures count";
  }
  // A wrong key has to end in a refusal, not in a level of nonsense values.
  EXPECT_FALSE(ReadLevel(1, "WrongKey").level);
  EXPECT_EQ(ReadLevel(kLastLevel + 1, key).error, "there is no such file");
}

// Cut and garbled files of real levels are refused with a reason, and never crash the reader.
TEST_F(ShippedLevels, CutAndGarbledFilesNeverCrash) {
  // A fixed seed, so a failing trial comes back the same on the next run.
  std::mt19937 chance(7);
  for (int level : {1, 34, 97, 250, 500}) {
    const std::string plain = EncryptData::DecryptString(Resources::LoadText(LevelPath(level)), key).value();
    for (int trial = 0; trial < 200; ++trial) {
      // Even trials keep a random front part, from nothing up to one byte short of the whole. Odd
      // trials keep the full length and overwrite four random bytes.
      std::string broken = plain.substr(0, chance() % plain.size());
      if (trial % 2 == 1) {
        broken = plain;
        for (int flips = 0; flips < 4; ++flips)
          broken[chance() % broken.size()] = static_cast<char>(chance());
      }
      const LevelReading reading = ParseLevel(broken);
      // A changed byte may still leave a readable level, so success is allowed; a refusal without
      // a reason is not.
      EXPECT_TRUE(reading.level || !reading.error.empty());
    }
    const std::string cipher = Resources::LoadText(LevelPath(level));
    for (int trial = 0; trial < 50; ++trial) {
      std::string broken = cipher.substr(0, chance() % cipher.size());
      // The result is dropped on purpose: the call has to return, whatever it makes of a cut text.
      static_cast<void>(EncryptData::DecryptString(broken, key));
    }
  }
}

TEST(LevelCipher, AgreesWithOpenSslUnderTheLevelKey) {
  // openssl enc -des-cbc -K 5476376b536f6c35 -iv 5476376b536f6c35
  constexpr std::string_view kPlain = "<LevelData><handCardCount>1</handCardCount></LevelData>";
  // The expected text is upper-case hex pairs joined by dashes, and the comparison covers that
  // form as well as the bytes.
  constexpr std::string_view kCipher =
      "9C-4B-15-46-B7-C2-AB-75-6D-DA-C1-48-90-0F-AD-4B-DA-3A-28-08-CE-88-A7-C9-F9-37-43-4A-0C-CA-F0-45-4D-8A-"
      "D6-4F-"
      "33-4B-D7-4B-41-39-0A-3B-7E-90-50-B6-9B-5B-6E-C0-56-59-D9-F2";
  EXPECT_EQ(EncryptData::EncryptString(kPlain, "Tv7kSol5"), kCipher);
  // The way back is checked against the same fixed text, so an error shared by both directions
  // can't cancel itself out.
  EXPECT_EQ(EncryptData::DecryptString(kCipher, "Tv7kSol5"), kPlain);
}

}  // namespace
}  // namespace tavik
