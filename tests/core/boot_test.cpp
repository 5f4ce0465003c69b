// The player file through the real boot: what one run saves, the next one finds, whatever the file holds.

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/player/player_json.h"
#include "core/store/data_manager.h"
#include "platform/desktop/desktop_file_system.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// Runs the game several times over one data folder.
class Restarts : public testing::Test, protected TemporaryFolder {
 protected:
  Driver& StartGame() {
    game.reset();
    game.emplace(SimulationOptions{.data = Folder()});
    game->Boot();
    game->Wait(3);
    ShowRoom();
    return *game;
  }

  // The home loads the current room when it comes up, and only from then on is the player file written.
  // Where no room of the home has shipped, five plain items stand in for it, loaded as the home loads them.
  static void ShowRoom() {
    Model& model = Model::Instance();
    if (model.playRoomData.id != 0) return;

    PlayRoomData::Items items;
    for (const char* id : {"table", "chair", "lamp", "rug", "plant"}) {
      items.push_back(std::make_shared<DesignItemData>(DesignItemData{.id = id}));
    }
    model.UpdateCurrentRoomItemData(items);
  }

  void QuitGame() {
    game->Execute("quit");
    game->RunFrames(1);
    game.reset();
  }

  Json Player() { return game->Execute("state").at("player"); }

  fs::path File() const { return Folder() / PlayerData::kFileName; }

  std::optional<Driver> game;
};

TEST_F(Restarts, CoinsAndLivesWonInOneRunAreThereInTheNext) {
  StartGame();
  DataManager::ChangeGoldCount(250, "test", "level", false);
  PlayerData::current.AddStamina(-1);
  QuitGame();
  ASSERT_TRUE(fs::exists(File()));

  StartGame();
  EXPECT_EQ(Player()["cointCount"], 250);
  EXPECT_EQ(Player()["stamina"]["count"], 4);
  EXPECT_EQ(Player()["tempData"]["totalSession"], 2);

  // A pause saves as well: a desktop program may die without ever being closed.
  DataManager::ChangeGoldCount(-50, "test", "shop", false);
  game->Pause();
  game->Resume();
  EXPECT_EQ(ParsePlayerData(ReadFile(File()))->cointCount, 200);
}

struct Damage {
  std::string name;
  std::string file;
  bool keptAside;
  int coins;
  int room;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

class DamagedFiles : public Restarts, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, BootToAPlayableHome) {
  const Damage& damage = GetParam();
  WriteFile(File(), damage.file);

  StartGame();
  EXPECT_EQ(game->Execute("state")["scene"], "HomeDesignScene");
  EXPECT_EQ(Player()["cointCount"], damage.coins);
  EXPECT_EQ(Player()["homeDesignData"]["currentRoomId"], damage.room);
  EXPECT_GE(Player()["stamina"]["count"].get<int>(), 0);

  const fs::path aside = Folder() / (std::string(PlayerData::kFileName) + ".damaged-1");
  EXPECT_EQ(fs::exists(aside), damage.keptAside);
  if (damage.keptAside) {
    EXPECT_EQ(ReadFile(aside), damage.file);
  }

  QuitGame();
  StartGame();
  EXPECT_EQ(Player()["cointCount"], damage.coins);
  EXPECT_FALSE(fs::exists(Folder() / (std::string(PlayerData::kFileName) + ".damaged-2")));
}

const std::string kHuge = "99999999999999999999";

INSTANTIATE_TEST_SUITE_P(
    Player, DamagedFiles,
    testing::Values(Damage{"Empty", "", false, 0, 1},
                    Damage{"CutOff", R"({"cointCount":120,"flowerCount":3,"stam)", true, 0, 1},
                    Damage{"NotJson", "\x89PNG\r\n\x1a\n", true, 0, 1},
                    Damage{"AList", "[1,2,3]", true, 0, 1},
                    Damage{"WronglyTyped", R"({"cointCount":"lots","stamina":7})", true, 0, 1},
                    Damage{"Huge", R"({"cointCount":)" + kHuge + R"(,"stamina":{"count":-)" + kHuge + "}}",
                           false, 2147483647, 1},
                    Damage{"NoRecords", R"({"cointCount":75})", false, 75, 1},
                    Damage{"AnUnknownRoom",
                           R"({"cointCount":5,"homeDesignData":{"currentRoomId":9,)"
                           R"("unlockedRoomData":[{"roomId":9}]}})",
                           false, 5, 1}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(Restarts, DamagedPreferencesBootAsAFirstRun) {
  WriteFile(Folder() / "preferences.json", R"({"First":1,"UnDo":)");
  StartGame();
  EXPECT_EQ(game->Execute("state")["scene"], "HomeDesignScene");
  EXPECT_EQ(game->Execute("pref UnDo")["value"], 2);
  EXPECT_EQ(game->Execute("pref StageLock1")["value"], 1);
}

// The real driver, saving as fast as it can, killed at a random moment: each time, the files that are left
// are whole ones, and the next start finds nothing to keep aside. Each round changes a preference, so that
// every save writes the preferences; the player file is written too once the home shows a room.
TEST_F(Restarts, AKillDuringSavesLeavesWholeFiles) {
  constexpr int kKills = 25;
  {
    std::ofstream script(Folder() / "script");
    script << "wait 3\n";
    for (int save = 0; save < 2000; ++save)
      script << "pref saves " << save << "\nclock 7\npause\nresume\nwait 0.02\n";
  }

  const fs::path driver = DesktopFileSystem::DefaultAssetFolder().parent_path() / "bin" / "tavik-driver";
  // Each round waits for its first save, so that a slow start cannot make the kill come before any.
  std::ofstream(Folder() / "kill.sh") << fmt::format(
      "cd '{}' || exit 1\n"
      "for i in $(seq {}); do\n"
      "  touch started\n"
      "  '{}' --data data <script >/dev/null 2>&1 & pid=$!\n"
      "  for wait in $(seq 1000); do [ data/preferences.json -nt started ] && break; sleep 0.01; done\n"
      "  sleep 0.$((RANDOM % 3))$((RANDOM % 10)); kill -9 $pid; wait $pid\n"
      "  cp data/preferences.json preferences-$i\n"
      "  cp data/playerdata.txt player-$i 2>/dev/null\n"
      "  if ls data/*.tmp >/dev/null 2>&1; then touch mid-write-$i; fi\n"
      "done\n",
      Folder().string(), kKills, driver.string());
  ASSERT_EQ(std::system(("bash '" + (Folder() / "kill.sh").string() + "' 2>/dev/null").c_str()), 0);

  int midWrite = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    midWrite += fs::exists(Folder() / fmt::format("mid-write-{}", kill));

    const std::string preferences = ReadFile(Folder() / fmt::format("preferences-{}", kill));
    EXPECT_TRUE(Json::accept(preferences)) << "after kill " << kill << ": " << preferences;

    // An empty player file is the one that a first start makes before its first save.
    const std::string player = ReadFile(Folder() / fmt::format("player-{}", kill));
    EXPECT_TRUE(player.empty() || ParsePlayerData(player)) << "after kill " << kill << ": " << player;
  }
  EXPECT_GT(midWrite, 0) << "no kill landed in the middle of a save";

  for (const char* name : {"playerdata.txt", "preferences.json"}) {
    if (fs::exists(Folder() / "data" / name)) fs::rename(Folder() / "data" / name, Folder() / name);
  }
  // The next start reads the file that the last kill left, whole. On a slow machine that may still be the
  // first save's, so the value is compared with the file rather than with a count of saves.
  const Json left = Json::parse(ReadFile(Folder() / "preferences.json"), nullptr, false);
  ASSERT_TRUE(left.is_object());
  StartGame();
  EXPECT_EQ(game->Execute("state")["scene"], "HomeDesignScene");
  EXPECT_EQ(game->Execute("pref saves")["value"].get<int>(), left.value("saves", 0));
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace tavik
