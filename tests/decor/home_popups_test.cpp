/*
 * Tests the typed developer codes and three popups of the home: settings, rating and star chest.
 * The codes are applied straight to the current player's data, while the popups are opened and
 * tapped through journey commands. Results are then read from the player's state, the texts on
 * screen, the open popups or the links the test device has noted.
 */
#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "decor/popups/developer_code.h"
#include "levelflow/level_numbers.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

TEST(DeveloperCodes, ReadTheAmountAsADecimalInteger) {
  EXPECT_EQ(ReadCodeAmount("500"), 500);
  EXPECT_EQ(ReadCodeAmount(" -1000 "), -1000);
  EXPECT_EQ(ReadCodeAmount("+7"), 7);
  EXPECT_EQ(ReadCodeAmount("2147483647"), 2147483647);
  // Spaces are accepted around the number but not inside it, and one sign at most. 2147483648 is
  // one more than a 32-bit int can hold and is refused, not wrapped.
  for (const char* bad : {"", " ", "abc", "12x", "2147483648", "1 2", "0x10", "+-1"})
    EXPECT_EQ(ReadCodeAmount(bad), std::nullopt) << bad;
}

TEST(DeveloperCodes, ChangeTheWalletTheLevelAndTheLives) {
  PlayerData& player = PlayerData::current;
  player = PlayerData();
  player.cointCount = 300;
  player.flowerCount = 1;

  struct Case {
    std::string code;
    std::optional<std::string> toast;
  };
  // The codes run in this order on one player, so their effects add up. No toast does not mean no
  // effect: "live_2" adds two lives silently, while "Coin_5" is not a code at all, because case
  // matters. Anything after the amount's own part is ignored, as in "lotus_3_x".
  const Case cases[] = {
      {"coin_500", "add coin: 500"},
      {"coin_-1000", "add coin: -1000"},
      {"lotus_3_x", "add lotus: 3"},
      {"level_12", "level: 12unlocked"},
      {"live_2", std::nullopt},
      {"Coin_5", std::nullopt},
      {"coin_abc", "The code is not valid"},
      {"coin", "The code is not valid"},
      {"coin_", "The code is not valid"},
      {"level_0", "The code is not valid"},
      {"level_" + std::to_string(kLastLevel + 1), "The code is not valid"},
  };
  const int lives = player.stamina.count;
  for (const Case& c : cases) EXPECT_EQ(ApplyDeveloperCode(c.code), c.toast) << c.code;

  EXPECT_EQ(player.cointCount, 0);  // 300 + 500 - 1000, never below nothing
  EXPECT_EQ(player.flowerCount, 4);
  // The last level played is stored, which is one less than the level unlocked: 12 gives 11.
  EXPECT_EQ(player.solitaireData.lastLevelPlay, 11);
  EXPECT_EQ(player.stamina.count, lives + 2);
}

class HomePopups : public JourneyTest {
 protected:
  // `before` is a command run once the home is up but ahead of the popup, so that the popup opens
  // on the state it sets.
  void OpenAtHome(const std::string& popup, const std::string& before = "") {
    BootToHome();
    Do("home");
    Wait(3);
    if (!before.empty()) Do(before);
    Do("popup " + popup);
    Wait(0.5);
  }
};

TEST_F(HomePopups, SettingsFlipTheirSwitchesAndTakeACode) {
  OpenAtHome("PopupSetting");
  TapOn("Sound/Switch");
  EXPECT_FALSE(Do("state")["player"]["playerSetting"]["soundSetting"]);
  TapOn("Vibration/Switch");
  EXPECT_FALSE(Do("state")["player"]["playerSetting"]["vibrateSetting"]);

  TapOn("Code");
  Do("type coin_250");
  TapOn("Window/Apply");
  EXPECT_EQ(Do("state")["player"]["cointCount"], 250);
  EXPECT_TRUE(Shows("add coin: 250"));
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupSetting", "PopupLiteMessage"));
}

TEST_F(HomePopups, TheRatingOpensTheStorePageOnlyFromTheFourthStar) {
  OpenAtHome("PopupRating");
  // The stars are numbered from zero: Star2 is the third and Star3 the fourth.
  TapOn("Window/Star2");
  TapOn("Window/Rate");
  Wait(0.8);
  EXPECT_TRUE(Shows("Thank you!"));
  EXPECT_TRUE(PlayerData::current.tempData.force_open_rate);
  EXPECT_TRUE(platform.device.openedLinks.empty());

  OpenAtHome("PopupRating");
  TapOn("Window/Star3");
  TapOn("Window/Rate");
  EXPECT_THAT(platform.device.openedLinks,
              testing::ElementsAre("https://store.example/store/apps/details?id=com.tavik.solitaire"));
}

TEST_F(HomePopups, TheStarChestTellsTheStarsOfItsStep) {
  OpenAtHome("PopupStarChest", "pref StarChestStep 2");
  EXPECT_TRUE(Shows("12 stars"));
  // A step as far out as 99 still shows a star count instead of failing.
  OpenAtHome("PopupStarChest", "pref StarChestStep 99");
  EXPECT_TRUE(Shows("6 stars"));
}

}  // namespace
}  // namespace tavik
