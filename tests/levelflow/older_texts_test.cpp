/*
 * Checks the table of older texts in both directions: the names listed by the five All() families
 * must each have a text in the table, and the table must hold no name outside those families. The
 * other tests pin which index belongs to which language, what a lookup gives when the name is
 * absent, and the errors that LoadJson throws for bad input. The table is static state, so the
 * first test loads it before it looks anything up, and the last one reads back through Find what
 * LoadJson has just put in.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/localization/older_text.h"
#include "economy/older/offer_texts.h"
#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"
#include "levelflow/boosters/booster_texts.h"
#include "levelflow/farm/farm_texts.h"
#include "levelflow/older/older_texts.h"
#include "levelflow/older/result_texts.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using OlderTextFile = EngineTest;

/// Every name that the older screens ask the table for.
std::set<std::string> AskedFor() {
  // A set, so that a name listed by two families is checked and reported once.
  std::set<std::string> names;
  for (const auto& family :
       {OlderTexts::All(), ResultTexts::All(), OfferTexts::All(), FarmTexts::All(), BoosterTexts::All()}) {
    for (const OlderText& text : family) names.emplace(text.Name());
  }
  return names;
}

TEST_F(OlderTextFile, HoldsEveryNameThatTheScreensAskForInAllTwelveLanguages) {
  OlderTextTable::Load();
  const std::set<std::string> asked = AskedFor();
  // Without this floor, empty All() lists would let the loop below pass with nothing checked.
  ASSERT_GT(asked.size(), 100u);

  std::vector<std::string> missing;
  for (const std::string& name : asked) {
    // An absent name is collected instead of ending the test, so that one run reports the whole
    // list.
    const LanguageTexts* texts = OlderTextTable::Find(name);
    if (!texts) {
      missing.push_back(name);
      continue;
    }
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_FALSE((*texts)[language].empty()) << name << " in " << kLanguageOrder[language];
    }
  }
  EXPECT_THAT(missing, IsEmpty()) << "The file " << OlderTextTable::kPath << " lacks these texts";

  std::vector<std::string> unasked;
  for (const std::string& name : OlderTextTable::Names()) {
    if (!asked.contains(name)) unasked.push_back(name);
  }
  EXPECT_THAT(unasked, IsEmpty()) << "No screen asks for these texts, or their names are missing from All()";
}

TEST_F(OlderTextFile, GivesTheTextsInTheOlderLanguageOrder) {
  // The index is the place in kLanguageOrder: 0 is English, 3 Arabic, 5 Japanese, and 9 the
  // language that the JSON calls "Indian".
  const LanguageTexts& title = OlderTexts::kLevelTitle;
  EXPECT_EQ(title[0], "Level {0}");
  EXPECT_EQ(title[3], "مستوى {0}");
  EXPECT_EQ(title[5], "レベル{0}");
  EXPECT_EQ(title[9], "स्तर {0}");
  EXPECT_EQ(OfferTexts::kFirstPurchase[5], "初回購入：\nコイン2倍");
  EXPECT_EQ(ResultTexts::kOneGoldCard[3], "1 بطاقة ذهب ");  // the space stays
}

TEST_F(OlderTextFile, AMissingNameIsAnErrorThatNamesIt) {
  AssetMisses::Take();
  const LanguageTexts& texts = OlderText{"older.no_such_text"}.Texts();
  // The fallback is the name itself in every language, so a screen shows which text is absent.
  for (const std::string& text : texts) EXPECT_EQ(text, "older.no_such_text");
  EXPECT_THAT(AssetMisses::Take(), Contains("text older.no_such_text"));
}

TEST_F(OlderTextFile, AMissingOrDamagedFileOrEntryIsAnErrorThatNamesIt) {
  // The twelve pairs come without braces around them, so that a case can add a thirteenth key
  // before it closes the object.
  const std::string twelve = R"("English": "Play", "Spanish": "Jugar", "Portuguese": "Jogar",
      "Arabic": "العب", "French": "Jouer", "Japanese": "プレイ", "German": "Spielen", "Korean": "플레이",
      "Chinese": "開始", "Indian": "खेलें", "Russian": "Играть", "Italian": "Gioca")";
  // ThrowsMessage calls what it is given, so the load is wrapped in a lambda that keeps its own
  // copy of the JSON.
  const auto load = [](const std::string& json) {
    return [json] { OlderTextTable::LoadJson(json, "texts.json"); };
  };

  OlderTextTable::LoadJson(R"({"older.play": {)" + twelve + "}}", "texts.json");
  EXPECT_EQ(OlderTextTable::Find("older.play")->at(9), "खेलें");

  struct Case {
    std::string json;
    std::string words;
  };
  // An object with only English is reported for Spanish, the next language in the order, and not
  // for all eleven that it lacks.
  const Case cases[] = {
      {R"({"older.play": {"English": "Play"}})", R"("older.play" has no Spanish text)"},
      {R"({"older.play": {)" + twelve + R"(, "Hindi": "खेलें"}})", R"("older.play" names no language "Hindi")"},
      {R"({"older.play": "Play"})", R"("older.play" is not an object)"},
      {R"(["older.play"])", "not an object"},
      {R"({"older.play": {)", "damaged"},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(load(each.json),
                ThrowsMessage<AssetError>(AllOf(HasSubstr("texts.json"), HasSubstr(each.words))))
        << each.json;
  }

  std::string noArabic = R"({"older.play": {)" + twelve + "}}";
  // size() counts bytes, so the whole UTF-8 word is replaced while the "Arabic" key stays in
  // place.
  noArabic.replace(noArabic.find("العب"), std::string("العب").size(), "");
  EXPECT_THAT(load(noArabic), ThrowsMessage<AssetError>(HasSubstr(R"("older.play" has no Arabic text)")));
}

}  // namespace
}  // namespace tavik
