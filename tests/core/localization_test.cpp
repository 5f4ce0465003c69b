/*
 * Checks the two ways in which labels get their text in the player's language. The first set of
 * tests feeds a small XML table to the static CustomLocalization and follows a change of language
 * from there to the raised event, the font and the labels. The second set needs no table: each
 * Language component carries its own texts and fonts, chooses by the stored "Language" preference
 * or else by the device, and chooses again when DataManager::OnChangeLanguage is emitted. In both,
 * a label gets its key or texts before it starts, and a new preference must be stored before the
 * event goes out.
 */
#include "core/core_test.h"
#include "core/localization/custom_localization.h"
#include "core/localization/language.h"
#include "core/localization/language_font_table.h"
#include "core/localization/localization_text.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

using enum LanguageType;
using testing::ElementsAre;

// Each row is a case of its own. KEY names the languages and so gives the columns their order; the
// second "play" is a duplicate; "short" lacks cells, while "blank" has cells that are empty;
// "rich" holds tags and an entity; "hint" holds parentheses; the last row has no key.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<table>
  <row key="KEY"><c>English</c><c>French</c><c>Japanese</c></row>
  <!-- the menu -->
  <row key="play"><c>Play</c><c>Jouer</c><c>プレイ</c></row>
  <row key="play"><c>Twice</c><c>Deux fois</c><c>二度</c></row>
  <row key="short"><c>Only English</c></row>
  <row key="blank"><c></c><c>Vide</c><c/></row>
  <row key="rich"><c>Win <b>big</b> &amp; more</c><c>Gagne</c><c>勝つ</c></row>
  <row key="hint"><c>Tap (here) or (there)</c><c>Touche (ici)</c><c>(ここ)</c></row>
  <row><c>No key</c></row>
</table>)";

class StringTable : public CoreTest {
 protected:
  StringTable() {
    // Connected before any table is loaded, so the list also catches the language that loading
    // itself selects.
    CustomLocalization::UpdateLanguageEvent.Connect(
        [this](LanguageType language) { raised.push_back(language); });
  }

  // The second argument is the text that stands in the label before localization touches it, which
  // shows whether an empty cell overwrites it.
  LocalizationText& AddLabel(const std::string& key, const std::string& shown = "") {
    Node& node = NewNode("label");
    node.SetActive(false);  // as a builder makes it, so that the key is there when it is created
    node.Add<Text>(shown);
    auto& label = node.Add<LocalizationText>();
    label.key = key;
    node.SetActive(true);
    return label;
  }

  std::vector<LanguageType> raised;
};

TEST_F(StringTable, ServesTheCellsAsWrittenAndKeepsTheFirstOfTwoRows) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  // Loading selects English by itself and raises the event once.
  EXPECT_THAT(raised, ElementsAre(ENGLISH));

  EXPECT_EQ(CustomLocalization::Get("play"), "Play");
  EXPECT_EQ(CustomLocalization::Get("play", FRENCH), "Jouer");
  EXPECT_EQ(CustomLocalization::Get("KEY"), "English");
  EXPECT_EQ(CustomLocalization::Get("KEY", JAPANESE), "Japanese");
  // Tags and entities come back undecoded, exactly as the cell spells them.
  EXPECT_EQ(CustomLocalization::Get("rich"), "Win <b>big</b> &amp; more");
  // An empty cell is a text of length zero. A missing cell, key or column gives nullopt instead,
  // and labels treat the two differently.
  EXPECT_EQ(CustomLocalization::Get("blank"), "");
  EXPECT_EQ(CustomLocalization::Get("short", FRENCH), std::nullopt);
  EXPECT_EQ(CustomLocalization::Get("missing"), std::nullopt);
  EXPECT_EQ(CustomLocalization::Get("play", GERMAN), std::nullopt);

  LanguageType language = UNKNOWN;
  // The search runs over the cells of all languages, not only the selected one, and reports the
  // column where it found the text.
  EXPECT_EQ(CustomLocalization::GetKey("Jouer", language), "play");
  EXPECT_EQ(language, FRENCH);
  // "Twice" stands only in the dropped duplicate row. A failed search also resets the language,
  // which still held FRENCH from the call before.
  EXPECT_EQ(CustomLocalization::GetKey("Twice", language), std::nullopt);
  EXPECT_EQ(language, UNKNOWN);
}

TEST_F(StringTable, ATextWithoutATableChangesNothing) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  // In turn: nothing at all, a table without the XML declaration, a header with no row below it,
  // and a text that breaks off inside a row. Each is refused before the loaded table is touched,
  // so "play" still answers.
  for (const char* text :
       {"", "<table><row key=\"KEY\"><c>English</c></row><row key=\"a\"><c>A</c></row></table>",
        "<?xml version=\"1.0\"?><table><row key=\"KEY\"><c>English</c></row></table>",
        "<?xml version=\"1.0\"?><table><row key=\"KEY\">"}) {
    EXPECT_FALSE(CustomLocalization::LoadXML(text)) << text;
    EXPECT_EQ(CustomLocalization::Get("play"), "Play") << text;
  }
}

TEST_F(StringTable, AHeaderThatDoesNotFitTheRowsLeavesNoLanguageSelected) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  // Unlike the texts refused in the test above, this one does replace the table although loading
  // returns false. A cell can be read by naming its language, but with none selected the plain
  // Get() finds nothing, and no second event is raised.
  EXPECT_FALSE(CustomLocalization::LoadXML(R"(<?xml version="1.0"?>
<table>
  <row key="KEY"><c>English</c><c>Klingon</c></row>
  <row key="play"><c>Play</c></row>
</table>)"));
  EXPECT_EQ(CustomLocalization::Get("play"), std::nullopt);
  EXPECT_EQ(CustomLocalization::Get("KEY", ENGLISH), "English");
  EXPECT_THAT(raised, ElementsAre(ENGLISH));
}

TEST_F(StringTable, ALanguageThatTheTableLacksLeavesNoneSelectedAndTheFontAsItWas) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  CustomLocalization::SetLanguage(JAPANESE);
  const Font* japanese = CustomLocalization::currentFont;
  EXPECT_EQ(japanese, Font::Get("WenQuanYi Micro Hei"));

  // The table has no Dutch column. The selection is lost, yet the font stays and listeners hear
  // nothing, so the last event they got is still JAPANESE.
  CustomLocalization::SetLanguage(DUTCH);
  EXPECT_EQ(CustomLocalization::Get("play"), std::nullopt);
  EXPECT_EQ(CustomLocalization::currentFont, japanese);
  EXPECT_THAT(raised, ElementsAre(ENGLISH, JAPANESE));
}

TEST_F(StringTable, EveryLanguageHasAFontAndTheFirstStandsInForTheRest) {
  const LanguageFontTable& fonts = LanguageFontTable::Instance();
  EXPECT_EQ(fonts.GetFont(ENGLISH), Font::Default());
  EXPECT_EQ(fonts.GetFont(KOREAN), Font::Get("WenQuanYi Micro Hei"));
  EXPECT_EQ(fonts.GetFont(RUSSIAN), Font::Get("Noto Sans"));
  // Spanish has no font of its own here and gets the first one in the table.
  EXPECT_EQ(fonts.GetFont(SPANISH), Font::Default());

  // With no fonts at all there is no first one to fall back on, so callers get null.
  LanguageFontTable none({});
  EXPECT_EQ(none.GetFont(ENGLISH), nullptr);
}

TEST_F(StringTable, TheShippedTableIsEnglish) {
  CustomLocalization::Load();
  EXPECT_EQ(CustomLocalization::Get("KEY"), "English");
  EXPECT_EQ(CustomLocalization::Get("good_morning"), "Good morning!");
  EXPECT_EQ(CustomLocalization::currentFont, Font::Default());
}

TEST_F(StringTable, ALabelFollowsTheLanguageAndShowsItsKeyWhereThereIsNoText) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  LocalizationText& play = AddLabel("play");
  LocalizationText& shortText = AddLabel("short");
  LocalizationText& blank = AddLabel("blank", "before");
  EXPECT_EQ(play.GetText(), "Play");
  // The English cell of "blank" is empty, and an empty text leaves the label as it was.
  EXPECT_EQ(blank.GetText(), "before");

  CustomLocalization::SetLanguage(FRENCH);
  EXPECT_EQ(play.GetText(), "Jouer");
  // "short" has no French cell at all, so the label shows its key rather than keeping the English
  // text.
  EXPECT_EQ(shortText.GetText(), "short");
  EXPECT_EQ(blank.GetText(), "Vide");

  CustomLocalization::SetLanguage(JAPANESE);
  // The Japanese cell is empty too, so the French text stays on show.
  EXPECT_EQ(blank.GetText(), "Vide");
  EXPECT_EQ(play.node().Get<Text>()->font, Font::Get("WenQuanYi Micro Hei"));

  // A new key takes effect at once, in the language selected at that moment.
  play.ApplyTextWithKey("rich");
  EXPECT_EQ(play.GetText(), "勝つ");
}

TEST_F(StringTable, ColoursEveryPartInParenthesesAndLeavesAMissingTextAlone) {
  ASSERT_TRUE(CustomLocalization::LoadXML(kTable));
  LocalizationText& label = AddLabel("play");

  // The parentheses themselves are dropped and what they held is wrapped in a colour tag. The
  // colour is passed without its #, which is added.
  label.ApplyTextColorWithKey("hint", "FF8800");
  EXPECT_EQ(label.GetText(), "Tap <color=#FF8800>here</color> or <color=#FF8800>there</color>");
  EXPECT_EQ(label.node().Get<Text>()->PlainText(), "Tap here or there");

  // An unknown key leaves the coloured text on show, but the label has taken the key over: the
  // next change of language displays "untranslated".
  label.ApplyTextColorWithKey("untranslated", "FF8800");
  EXPECT_EQ(label.GetText(), "Tap <color=#FF8800>here</color> or <color=#FF8800>there</color>");
  CustomLocalization::SetLanguage(FRENCH);
  EXPECT_EQ(label.GetText(), "untranslated");
}

TEST_F(StringTable, WithoutATableALabelShowsItsKey) {
  EXPECT_FALSE(CustomLocalization::LoadXML(""));
  EXPECT_EQ(AddLabel("play").GetText(), "play");
}

class OlderSwitcher : public CoreTest {
 protected:
  Text& AddSwitcher() {
    Node& node = NewNode("label");
    Text& text = node.Add<Text>();
    auto& language = node.Add<Language>();
    // Texts and fonts share one index per language; 5 is Japanese, the only one given a font here.
    // All of it is filled in before the frame below runs.
    language.textValue = {"Play",    "Jugar",  "Jogar", "العب", "Jouer",  "プレイ",
                          "Spielen", "플레이", "玩",    "खेलें",   "Играть", "Gioca"};
    language.textFont[5] = Font::Get("WenQuanYi Micro Hei");
    language.s = "!";
    RunFrames(1);
    return text;
  }
};

TEST_F(OlderSwitcher, FollowsTheStoredNameThenTheDeviceAndChangesWithIt) {
  struct Case {
    std::string stored;
    std::string device;
    std::string shown;
  };
  // A known stored name beats the device: German wins over fr. "english" in lower case is not
  // recognised, so the device's ja decides, as it does for an empty name. From the device, zh-Hant
  // gives Chinese but zh-Hans gives English, and hi gives English although the stored name Indian
  // gives Hindi.
  const Case cases[] = {
      {"German", "fr", "Spielen!"}, {"Indian", "en", "खेलें!"},  {"english", "ja", "プレイ!"},
      {"", "zh-Hant", "玩!"},       {"", "zh-Hans", "Play!"}, {"", "hi", "Play!"},
      {"", "it", "Gioca!"},
  };
  for (const Case& each : cases) {
    platform.device.language = each.device;
    Prefs::SetString("Language", each.stored);
    EXPECT_EQ(AddSwitcher().GetText(), each.shown) << each.stored << " " << each.device;
  }

  platform.device.language = "en";
  Prefs::SetString("Language", "Japanese");
  Text& label = AddSwitcher();
  EXPECT_EQ(label.font, Font::Get("WenQuanYi Micro Hei"));
  Prefs::SetString("Language", "Russian");
  DataManager::OnChangeLanguage.Emit();
  EXPECT_EQ(label.GetText(), "Играть!");
  // Russian was given no font, so the label's font becomes null instead of staying the Japanese
  // one.
  EXPECT_EQ(label.font, nullptr);
}

TEST_F(OlderSwitcher, AKitLabelSetsEachScriptInItsFont) {
  const LanguageTexts level = {"Level", "Nivel", "Nível", "المستوى", "Niveau",  "レベル",
                               "Level", "레벨",  "關卡",  "स्तर",     "Уровень", "Livello"};
  Prefs::SetString("Language", "Arabic");
  // The texts follow the same order as in AddSwitcher(). The " 7" is added behind whichever text
  // is chosen, so it must survive the change to Korean below.
  Text& label = Kit::AddLanguageLabel(NewNode("panel"), "Title", level, {0, 0}, {300, 60}, 40, " 7");
  RunFrames(1);
  EXPECT_EQ(label.GetText(), "المستوى 7");
  EXPECT_EQ(label.font, Font::Get("Noto Sans"));

  Prefs::SetString("Language", "Korean");
  DataManager::OnChangeLanguage.Emit();
  EXPECT_EQ(label.GetText(), "레벨 7");
  // The test hands over no fonts; the kit has set a fitting one for each script.
  EXPECT_EQ(label.font, Font::Get("WenQuanYi Micro Hei"));
  EXPECT_FALSE(label.Overflows());
}

}  // namespace
}  // namespace tavik
