// The promotion of the maker's other games against a server on this machine, with good and hostile replies.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "engine/scene/world.h"
#include "levelflow/older/panel_pause.h"
#include "platform/picture.h"
#include "services/host/system_porting.h"
#include "services/promotion/load_icon.h"
#include "services/promotion/panel_download.h"
#include "services/promotion/panel_more_game.h"
#include "services/promotion/promo_list.h"
#include "services/promotion_fixture.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using namespace Promotion;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The id ends at an ampersand or at white space, and needs at least two parts joined by single
// dots, the first starting with a letter. Since it becomes part of a file name, slashes and empty
// parts give no id at all.
TEST(PromoList, TakesOnlyWellFormedPackageIds) {
  const struct {
    const char* link;
    std::optional<std::string> id;
  } cases[] = {
      {"https://store.example/details?id=com.maker.fish", "com.maker.fish"},
      {"https://store.example/details?id=com.maker.fish&hl=en", "com.maker.fish"},
      {"https://store.example/details?id=com.maker.fish \r\n", "com.maker.fish"},
      {"https://store.example/details?id=../../evil", std::nullopt},
      {"https://store.example/details?id=com/../../x", std::nullopt},
      {"https://store.example/details?id=nodots", std::nullopt},
      {"https://store.example/details?id=com..maker", std::nullopt},
      {"https://store.example/details?id=1com.maker", std::nullopt},
      {"https://store.example/details?id=", std::nullopt},
      {"no equals sign", std::nullopt},
  };
  for (const auto& [link, id] : cases) EXPECT_EQ(PackageIdOf(link), id) << link;
}

// The scheme may be in capitals, but it must be http or https, a host must follow, and blanks or
// line breaks are refused.
TEST(PromoList, FetchesAndOpensOnlyWebAddresses) {
  EXPECT_TRUE(IsWebAddress("http://127.0.0.1:8080/fish.png"));
  EXPECT_TRUE(IsWebAddress("HTTPS://store.example/details?id=com.maker.fish"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/a", "https://",
                          "https:///path", "http://a.example/with space", "http://a.example/\nline", ""}) {
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
  }
}

// The id is joined to the ending without a separator, so the picture lies directly in the folder
// as long as the id has no slash.
TEST(PromoList, KeepsPicturesInsideTheDataFolder) {
  const fs::path folder = "/data/player";
  EXPECT_EQ(CachedPicture(folder, "com.maker.fish"), folder / "com.maker.fishDownLoad.png");
  EXPECT_EQ(CachedPicture(folder, "com.maker.fish").parent_path(), folder);
}

// A list alternates link and picture, and the pairs count from 1. The argument is the pair shown
// last, with 0 for none yet.
TEST(PromoList, ShowsThePairsInTurnAndSkipsTheGamesOwn) {
  const auto fields = SplitPromoList(
      "https://s.example/?id=a.one*http://p.example/1.png*https://s.example/?id=b.two*http://p.example/2.png*"
      "https://s.example/?id=c.three*http://p.example/3.png");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(NextPair(fields, 0), 1);
  EXPECT_EQ(NextPair(fields, 1), 2);
  // After the third and last pair the turn goes back to the first.
  EXPECT_EQ(NextPair(fields, 3), 1);

  auto own = fields;
  own[0] = "https://s.example/?id=" + std::string(kOwnPackage);
  // The turn would wrap to pair 1, but that is the game's own package, so pair 2 is next.
  EXPECT_EQ(NextPair(own, 3), 2);
  // A list of two fields offers nothing to show.
  EXPECT_EQ(NextPair(SplitPromoList("a*b"), 0), std::nullopt);
  // The second pair has the link "c" and no picture, which reads as empty instead of going past
  // the end.
  EXPECT_EQ(PairAt(SplitPromoList("a*b*c"), 2).picture, "");
}

// A good reply is loaded as soon as the main group opens: its first game counts as the current one
// and its picture is kept under the package id.
TEST_F(Promotions, ShowTheNextGameAndKeepItsPicture) {
  Serve(Link("com.maker.fish") + "*" + server.Site() + "/fish.png*" + Link("com.maker.bird") + "*" +
        server.Site() + "/fish.png");
  EXPECT_TRUE(PanelDownload::isLoaded);
  EXPECT_EQ(Prefs::GetInt("AdCount"), 1);
  EXPECT_TRUE(fs::exists(Folder() / "com.maker.fishDownLoad.png"));

  Do("panel Download");
  Wait(1);
  TapOn("Window/Get");
  EXPECT_EQ(platform.device.openedLinks, std::vector<std::string>{Link("com.maker.fish")});
}

TEST_F(Promotions, SkipHostileAndGarbledReplies) {
  // The faults in turn: an id that climbs out of the folder, a picture from a local file, a link
  // that is no web address, bytes that are no picture, and a list that is too short. The extra
  // "x*y" makes the others long enough, so they fail for their own fault.
  const struct {
    std::string list;
    std::string picture;
  } replies[] = {
      {Link("../../../escaped") + "*" + server.Site() + "/fish.png*x*y", PngBytes()},
      {Link("com.maker.fish") + "*file:///etc/passwd*x*y", PngBytes()},
      {"javascript:alert(1)?id=com.maker.fish*" + server.Site() + "/fish.png*x*y", PngBytes()},
      {Link("com.maker.fish") + "*" + server.Site() + "/fish.png*x*y", "this is no picture"},
      {"short*reply", PngBytes()},
  };
  // Each reply in a fresh game of its own.
  for (const auto& [list, bytes] : replies) {
    SCOPED_TRACE(list);
    // The flag is static and would keep its value from the round before.
    PanelDownload::isLoaded = false;
    Serve(list, bytes);
    EXPECT_FALSE(PanelDownload::isLoaded);
    // The first id tries to reach a place above the data folder, so the search inside the folder
    // alone would not notice it.
    EXPECT_FALSE(fs::exists(Folder().parent_path() / "escapedDownLoad.png"));
    EXPECT_TRUE(platform.device.openedLinks.empty());
    // Nothing may be left behind either, not even the file of the reply whose bytes could not be
    // read as a picture.
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
      EXPECT_EQ(entry.path().string().find("DownLoad.png"), std::string::npos) << entry.path();
    }
    Do("home");
  }
}

// Of eight entries five are usable. The game's own package, the link that is no web address and
// the icon from a local file are dropped, and the white space around the list does no harm.
TEST_F(Promotions, FillTheMoreGamesPageAndMarkWhatIsNew) {
  const std::string icon = server.Site() + "/fish.png";
  std::string list = "  ";
  for (const char* package : {"com.maker.a", "com.maker.b", "com.maker.c", "com.maker.d", "com.maker.e"}) {
    list += icon + "*" + Link(package) + "*";
  }
  list += icon + "*" + Link(std::string(kOwnPackage)) + "*";
  list += icon + "*javascript:alert(1)?id=com.maker.f*";
  list += "file:///etc/passwd*" + Link("com.maker.g") + "\n";
  moreGames = list;
  picture = PngBytes();
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  const LogListener log;
  BootToHome();
  // Set before the main group opens, because the new games are counted when the list loads.
  Prefs::SetInt(Link("com.maker.b"), 1);  // opened before
  Do("group Main");
  Wait(2);
  EXPECT_TRUE(PanelMoreGame::isLoaded);
  // Five usable games less com.maker.b, which was opened before.
  EXPECT_EQ(PanelPause::moreGameCount, 4);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("更多游戏图标加载成功")));

  Do("panel MoreGame");
  Wait(1);
  // Each tap opens the link, but only the first one lowers the count, from 4 to 3.
  TapOn("Window/Game0");
  TapOn("Window/Game0");
  EXPECT_EQ(PanelPause::moreGameCount, 3) << "a game opened twice counts once";
  EXPECT_EQ(Prefs::GetInt(Link("com.maker.a")), 1);
  EXPECT_EQ(platform.device.openedLinks,
            (std::vector<std::string>{Link("com.maker.a"), Link("com.maker.a")}));
}

// The count is static, so a failed load has to clear it, or the badge would go on showing the
// number of an earlier list.
TEST_F(Promotions, AFailedMoreGamesListEmptiesTheBadgeAndSaysSo) {
  moreGamesStatus = 500;
  PanelPause::moreGameCount = 3;  // left by an earlier list
  int told = 0;
  SystemPorting::onOpenMore.Connect([&told] { ++told; });
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  const LogListener log;
  BootToHome();
  Do("pref StageLock8 1");
  Do("group Level");
  Wait(2);

  EXPECT_FALSE(PanelMoreGame::isLoaded);
  EXPECT_EQ(PanelPause::moreGameCount, 0);
  // At least once, since the number of refreshes does not matter here as long as the badge hears
  // of the change.
  EXPECT_GE(told, 1);
  // With a count of 0 the badge is hidden rather than showing a zero.
  EXPECT_FALSE(World::Get().Find("/Scene/LevelScene/Bar/Pause")->Get<MenuButton>()->count->IsActive());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("更多游戏图标加载失败")));
}

TEST_F(Promotions, FillTheMoreGamesPageWithRepeatsOfOpenedGamesOnly) {
  const std::string icon = server.Site() + "/fish.png";
  std::string list;
  // Three different games in seven entries, with a and b already opened and c new.
  for (const char* package : {"com.maker.a", "com.maker.b", "com.maker.c", "com.maker.a", "com.maker.c",
                              "com.maker.b", "com.maker.c"}) {
    list += icon + "*" + Link(package) + "*";
  }
  moreGames = list;
  picture = PngBytes();
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  BootToHome();
  Prefs::SetInt(Link("com.maker.a"), 1);
  Prefs::SetInt(Link("com.maker.b"), 1);
  Do("group Main");
  Wait(2);
  EXPECT_TRUE(PanelMoreGame::isLoaded);
  // The new game stands in the list three times and counts once.
  EXPECT_EQ(PanelPause::moreGameCount, 1);
  EXPECT_EQ(pictureRequests, 3) << "a repeat shows the picture of its own game";

  // The new game leads, the opened ones and their repeats follow; the repeats of the new one are left out.
  Do("panel MoreGame");
  Wait(1);
  for (const char* game : {"Window/Game0", "Window/Game1", "Window/Game2", "Window/Game3", "Window/Game4"}) {
    TapOn(game);
  }
  EXPECT_EQ(platform.device.openedLinks,
            (std::vector<std::string>{Link("com.maker.c"), Link("com.maker.a"), Link("com.maker.b"),
                                      Link("com.maker.a"), Link("com.maker.b")}));
  // Opening c takes the count from 1 to 0, and the four taps on opened games do not push it below.
  EXPECT_EQ(PanelPause::moreGameCount, 0);
}

// After one leading field the list comes in groups of five, with the icon second and the link
// third in each. The pictures are numbered by group from 0, so the third group would be stored as
// Icon2.png.
TEST_F(Promotions, TheMapsIconOpensItsGameAndFetchesNoHostileIcon) {
  const std::string icon = server.Site() + "/fish.png";
  icons = "lead*";
  for (const char* package : {"com.maker.a", "com.maker.b"})
    icons += "x*" + icon + "*" + Link(package) + "*x*x*";
  icons += "x*file:///etc/passwd*javascript:alert(1)?id=com.maker.c*x*x*";
  picture = PngBytes();
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  BootToHome();
  Do("pref StageLock8 1");
  Do("group Level");
  Wait(2);

  ASSERT_TRUE(fs::exists(Folder() / "Icon0.png"));
  // The icon of the first group is the one on the map, and opening it marks the game as opened, as
  // on the page of more games.
  TapOn("LevelScene/Promotion");
  EXPECT_EQ(platform.device.openedLinks, std::vector<std::string>{Link("com.maker.a")});
  EXPECT_EQ(Prefs::GetInt(Link("com.maker.a")), 1);
  for (const auto& entry : fs::directory_iterator(Folder())) {
    EXPECT_NE(entry.path().filename(), "Icon2.png") << "the hostile game's icon is not fetched";
  }
}

TEST_F(Promotions, TheMapsIconShowsOnlyAPictureOf32BitArgbPixels) {
  // Both are pictures; only the second keeps eight bits each of alpha, red, green and blue.
  StoredPixels bitmap, png;
  EXPECT_EQ(DecodePicture(Bmp24Bytes(), bitmap).size, (PixelSize{2, 2}));
  EXPECT_EQ(DecodePicture(PngBytes(), png).size, (PixelSize{8, 6}));
  // The rest of the test rests on this difference, so it stops here if the decoder gives both the
  // same format.
  ASSERT_FALSE(bitmap.IsArgb32());
  ASSERT_TRUE(png.IsArgb32());

  icons = "lead*x*" + server.Site() + "/fish.png*" + Link("com.maker.a") + "*x*x*";
  icons += "x*" + server.Site() + "/fish.png*" + Link("com.maker.b") + "*x*x*";
  Settings::Overlay({{"promotion", {{"server", server.Site()}}}});
  BootToHome();
  Do("pref StageLock8 1");

  const struct {
    std::string bytes;
    // Whether the icon, its red dot and its stored file are expected.
    bool shown;
  } pictures[] = {{Bmp24Bytes(), false}, {PngBytes(), true}};
  // The bitmap goes first: after a good round Icon0.png would already be in the folder, and its
  // absence could not be checked.
  for (const auto& [bytes, shown] : pictures) {
    SCOPED_TRACE(shown);
    picture = bytes;
    // A new listener per round, so that the error of the first round is not found in the second.
    const LogListener log;
    // Leaving for the main group makes the level group load again and fetch the changed picture.
    Do("group Main");
    Do("group Level");
    Wait(2);
    // Looked up in each round, because the scene has been loaded anew.
    const LoadIcon* promotion = World::Get().Find("/Scene/LevelScene/Promotion")->Get<LoadIcon>();
    for (const Ref<Image>& each : promotion->image) EXPECT_EQ(each->IsEnabled(), shown) << each->node().name;
    EXPECT_EQ(promotion->tip->Get<Image>()->IsActiveAndEnabled(), shown) << "the red dot shows with its icon";
    EXPECT_EQ(fs::exists(Folder() / "Icon0.png"), shown);
    // Matches an error line whose whole message is the letter E, so that other errors do not
    // count.
    const auto loggedE = Contains(ContainsRegex(R"(\[error\] E[[:space:]]*$)"));
    if (shown) {
      EXPECT_THAT(log.Lines(), Not(loggedE));
    } else {
      EXPECT_THAT(log.Lines(), loggedE);
    }
  }
}

}  // namespace
}  // namespace tavik
