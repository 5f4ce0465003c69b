#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/player/player_data.h"
#include "engine/assets/files.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;

/// The collection as the player opens it from the home. Its tabs stand at the top of the window.
class Collection : public JourneyTest {
 protected:
  static constexpr Vec2 kMusicTab{360, 250};
  static constexpr Vec2 kCardsTab{560, 250};

  void OpenCollection(const std::function<void()>& before = {}) {
    BootToHome();
    Do("home");
    Wait(3);
    if (before) before();
    Do("popup PopupCollection");
    Wait(0.6);
  }

  void TapAt(Vec2 point) {
    Tap(point);
    Wait(0.5);
  }

  Json Player() { return Do("state")["player"]; }
};

TEST_F(Collection, ThemesUnlockByLevelCoinsAndVideos) {
  OpenCollection([] {
    PlayerData::current.solitaireData.lastLevelPlay = 20;
    PlayerData::current.cointCount = 1999;
  });
  EXPECT_FALSE(Shows("LEVEL 20 "));  // reached
  EXPECT_TRUE(Shows("LEVEL 50 "));
  TapOn("Theme4/Frame/Lock/Level/Unlock");
  EXPECT_TRUE(Shows("Play level 50 to unlock"));
  Wait(3);  // the toast goes

  TapOn("Theme2/Frame/Lock/Coins/Unlock");  // 2000 coins, one too few
  EXPECT_THAT(OpenPopups(), Contains("PopupCoinStore"));
  EXPECT_EQ(Player()["cointCount"], 1999);
  Back();
  Wait(0.5);
  TapOn("Window/Close");
  Wait(0.5);

  OpenCollection([] { PlayerData::current.cointCount = 2000; });
  TapOn("Theme2/Frame/Lock/Coins/Unlock");
  Json collection = Player()["collectionData"];
  EXPECT_EQ(Player()["cointCount"], 0);
  EXPECT_EQ(collection["currentThemeSelected"], 2);
  EXPECT_EQ(collection["themeCollectionData"][2]["currentProgress"], 2000);

  // Three videos for the third; the first two leave it locked.
  for (int video = 1; video <= 3; ++video) {
    TapOn("Theme3/Frame/Lock/Ads/Unlock");
    Wait(4);
    TapOn("TestAd/Close");
    Wait(0.5);
    EXPECT_EQ(Player()["collectionData"]["themeCollectionData"][3]["currentProgress"], video);
    EXPECT_EQ(Player()["collectionData"]["currentThemeSelected"], video < 3 ? 2 : 3);
  }
  EXPECT_FALSE(Shows("Watch 3 ad"));

  TapOn("Theme0/Frame");  // an open theme
  EXPECT_EQ(Player()["collectionData"]["currentThemeSelected"], 0);
  TapOn("Theme8/Frame");  // still to come
  EXPECT_EQ(Player()["collectionData"]["currentThemeSelected"], 0);
}

TEST_F(Collection, CardBacksSellForCoinsOrAVideoAndStayChosen) {
  OpenCollection([] { PlayerData::current.cointCount = 600; });
  TapAt(kCardsTab);
  TapOn("Skin1/Frame");  // locked: nothing
  EXPECT_EQ(Do("pref CardSkin")["value"], 0);

  TapOn("Skin1/Frame/Lock/Coins");
  EXPECT_EQ(Player()["cointCount"], 100);
  EXPECT_EQ(Do("pref CardSkin")["value"], 1);
  EXPECT_EQ(Do("pref UnlockCardSkin1")["value"], 1);

  TapOn("Skin2/Frame/Lock/Coins");  // too few coins: nothing
  EXPECT_EQ(Do("pref UnlockCardSkin2")["exists"], false);
  TapOn("Skin2/Frame/Lock/Ads");
  Wait(4);
  TapOn("TestAd/Close");
  Wait(0.5);
  EXPECT_EQ(Do("pref CardSkin")["value"], 2);

  TapOn("Skin1/Frame");  // bought before: chosen again
  EXPECT_EQ(Do("pref CardSkin")["value"], 1);
}

// The collection closes while a video for a theme or a card back plays: the video pays all the same, once.
TEST_F(Collection, AVideoThatEndsAfterTheCollectionClosedStillPays) {
  OpenCollection();
  PlayerData::current.collectionData.themeCollectionData.at(3).currentProgress = 2;  // one video short
  TapOn("Theme3/Frame/Lock/Ads/Unlock");
  WithdrawTopPopup();
  Wait(4);
  TapOn("TestAd/Close");
  Wait(0.5);
  EXPECT_EQ(OpenPopups(), Names{});
  const Json collection = Player()["collectionData"];
  EXPECT_EQ(collection["themeCollectionData"][3]["currentProgress"], 3);
  EXPECT_EQ(collection["currentThemeSelected"], 3);

  Do("popup PopupCollection");
  Wait(0.6);
  TapAt(kCardsTab);
  TapOn("Skin2/Frame/Lock/Ads");
  WithdrawTopPopup();
  Wait(4);
  TapOn("TestAd/Close");
  Wait(0.5);
  EXPECT_EQ(Do("pref UnlockCardSkin2")["value"], 1);
  EXPECT_EQ(Do("pref CardSkin")["value"], 2);
  EXPECT_EQ(Player()["collectionData"]["themeCollectionData"][3]["currentProgress"], 3);  // paid once
}

TEST_F(Collection, AFreshInstallFetchesTheSixSongsAndKeepsTheChosenOne) {
  OpenCollection();
  for (const char* song : {"TavikMusic1.mp3", "TavikMusic3.mp3", "TavikMusic7.mp3"}) {
    EXPECT_TRUE(Files::Exists(std::string("Music/") + song)) << song;
    EXPECT_FALSE(Files::Exists(std::string("Music/") + song + ".part")) << song;
  }
  TapAt(kMusicTab);
  EXPECT_TRUE(Shows("Teacup Waltz"));
  EXPECT_TRUE(Shows("Paper Lanterns"));
  EXPECT_FALSE(Shows("You need enabled internet"));

  TapOn("Song2/Choose");
  EXPECT_EQ(Player()["collectionData"]["currentSoundSelected"], 2);
  Wait(2);
  EXPECT_TRUE(Shows("00:02"));  // the preview's clock

  // After a restart, offline: the songs load from the data folder and the chosen one plays at home.
  TapOn("Window/Close");
  Wait(0.5);
  Do("network off");
  BootToHome();
  Do("sounds");
  Do("home");
  Wait(2);
  Do("popup PopupCollection");
  Wait(0.6);
  TapAt(kMusicTab);
  EXPECT_TRUE(Shows("Moonlit Lotus"));
  EXPECT_EQ(Player()["collectionData"]["currentSoundSelected"], 2);
}

TEST_F(Collection, OpenedInALevelItStillFindsTheSongsOfTheHome) {
  BootToHome();  // the home fetches the songs
  PlayerData::current.solitaireData.lastLevelPlay = 11;
  TapOn("Hud/Play");
  Wait(0.6);
  TapOn("PopupGameStart/Window/Play");
  Wait(6);
  ASSERT_EQ(Do("state")["scene"], "Game");    // the home scene has gone
  if (Shows("Claim")) TapOn("Window/Claim");  // the level's new tool
  Wait(1);

  TapOn("ToolBar/Collection");
  ASSERT_THAT(OpenPopups(), Contains("PopupCollection"));
  TapAt(kMusicTab);
  EXPECT_TRUE(Shows("Teacup Waltz"));
  EXPECT_FALSE(Shows("You need enabled internet"));
  Do("sounds");
  TapOn("Song2/Choose");
  Wait(2);
  EXPECT_TRUE(Shows("00:02"));  // the preview plays
  EXPECT_EQ(Player()["collectionData"]["currentSoundSelected"], 2);
  const Json sounds = Do("sounds").at("sounds");
  EXPECT_TRUE(std::ranges::any_of(sounds, [](const Json& sound) {
    return sound.at("name") == "Moonlit Lotus";
  })) << sounds;
}

// The shipped storage is a folder, but without a network it is out of reach as a server would be.
TEST_F(Collection, AFirstLaunchWithoutANetworkHasNoSongsAndSaysSoOnce) {
  constexpr const char* kNoSongs =
      "You need enabled internet and refresh the game to download this resource!";
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
  spdlog::default_logger()->sinks().push_back(sink);
  Do("network off");
  OpenCollection();
  spdlog::default_logger()->sinks().pop_back();
  EXPECT_THAT(Files::List("Music"), testing::IsEmpty());
  const std::vector<std::string> lines = sink->last_formatted();
  EXPECT_EQ(
      std::ranges::count_if(
          lines, [](const std::string& line) { return line.find("Error Code: ") != std::string::npos; }),
      6);  // one failure for each song, as the storage tells it

  TapAt(kMusicTab);
  EXPECT_TRUE(Shows(kNoSongs));
  EXPECT_FALSE(Shows("Teacup Waltz"));
  Wait(3);           // the toast goes
  TapAt(kMusicTab);  // the tab in use: nothing more
  EXPECT_FALSE(Shows(kNoSongs));
}

}  // namespace
}  // namespace tavik
