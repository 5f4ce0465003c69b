/*
 * Checks how the player's progress travels between the file and the game. Model::Load() parses the
 * text into the global PlayerData::current, the tests change that object, and Model::Save() or
 * SerializeEventHandler writes it back. Nothing is written until a whole room has been handed to
 * the model, so tests that expect a save call LoadRoom() first. The rest covers what may go wrong
 * on the way: damaged or extreme content, a blocked write, and a process killed in the middle of
 * saving.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "core/core_test.h"
#include "core/player/model.h"
#include "core/player/player_json.h"
#include "core/player/serialize_event_handler.h"
#include "engine/assets/files.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class PlayerFile : public CoreTest {
 protected:
  static constexpr std::string_view kName = PlayerData::kFileName;

  void LoadFrom(std::string_view text) {
    Files::Write(kName, text);
    model.Load();
  }

  // Five items make a whole room, and fewer keep the model from saving. The model receives the
  // same shared objects as the caller, so a later Buy() on one of them shows up in the next save.
  PlayRoomData::Items LoadRoom(const std::string& prefix = "item", int itemCount = 5) {
    PlayRoomData::Items items;
    for (int i = 0; i < itemCount; ++i) {
      items.push_back(std::make_shared<DesignItemData>(DesignItemData{.id = prefix + std::to_string(i)}));
    }
    model.UpdateCurrentRoomItemData(items);
    return items;
  }

  // Unlocked variants are stored as bits: buying variant 0 leaves the value 1, and variants 0 and
  // 1 together make 3.
  static void Buy(DesignItemData& item, int variant) {
    item.Unlock();
    item.UnlockVariant(variant);
    item.variantIndex = variant;
  }

  // Parses the file afresh, past the data in memory. A missing or unreadable file makes value()
  // throw, which fails the test.
  static PlayerData OnDisk() { return ParsePlayerData(Files::Read(kName).value()).value(); }

  Model& model = Model::Instance();
  PlayerData& player = PlayerData::current;
};

TEST_F(PlayerFile, ANewPlayerIsWrittenOnlyOnceAWholeRoomIsLoaded) {
  model.Load();
  SerializeEventHandler::SaveData();
  // One item short of a whole room, so this save must write nothing either.
  LoadRoom("item", 4);
  SerializeEventHandler::SaveData();
  EXPECT_EQ(Files::Read(kName), "");

  LoadRoom();
  // Sets the two times apart: first active at 10:00:00, last active a minute later at 10:01:00.
  MoveClock(60);
  SerializeEventHandler::SaveData();
  // Compares the entire text, so a renamed, moved or dropped field or a changed starting value
  // fails here.
  EXPECT_EQ(Files::Read(kName),
            R"({"localFirstActiveTime":"2026-01-06T10:00:00","localLastActiveTime":"2026-01-06T10:01:00",)"
            R"("enterGameTimeCount":0,"cointCount":0,"flowerCount":1,"freeFlowerAdCounter":0,)"
            R"("purchasedStartPack":false,"starterPackExpiredTime":"","weeklyPackPurchaseNo":-5,)"
            R"("monthlyPackPurchaseNo":-5,"lastReceiveDailyBonusTime":"","currentDailyBonusDay":0,)"
            R"("nextFreeSpinAdsTime":"","lastSpinTime":"","noAds":false,"appRated":false,)"
            R"("stamina":{"count":5,"lastTimeAdded":"","lastTimeInfinityAdded":"","infinityTime":0},)"
            R"("homeDesignData":{"currentRoomId":1,)"
            R"("unlockedRoomData":[{"roomId":1,"enterTimeCount":0,"boughtItemData":[]}]},)"
            R"("solitaireData":{"lastLevelPlay":0,"totalStar":0},)"
            R"("playerSetting":{"musicSetting":true,"soundSetting":true,"vibrateSetting":true},)"
            R"("tempData":{"totalSession":0,"totalTimePlay":0,"fulladscount":0,"rewardedVideoCount":0,)"
            R"("extra3MovesRewardCount":0,"winLevelCount":0,"loseLevelCount":0,)"
            R"("push_level_gequal44_event":false,"earnedFlowerCount":0,"push_earnedFlowerCount_event":false,)"
            R"("force_open_rate":false,"push_freeGems7th_event":false,"push_retention_day7":false,)"
            R"("spentIAP":0.0,"push_spentIAP_event":false,"staminaUsed":0,"pushEventUseStamina":false,)"
            R"("buyStaminaCooldownReduce":false},)"
            R"("collectionData":{"currentThemeSelected":0,"currentSoundSelected":0,)"
            R"("themeCollectionData":[],"soundCollectionData":[]}})");
}

TEST_F(PlayerFile, ProgressComesBackAndUnsavedChangesDoNot) {
  model.Load();
  // Bit 31 is the highest that a 32-bit mask has, so this tries the edge of the range.
  Buy(*LoadRoom()[3], 31);
  // 1.99 has no exact binary form. The comparison after loading passes only if enough digits are
  // written to bring back the same float.
  player.tempData.spentIAP = 1.99f;
  player.tempData.buyStaminaCooldownReduce = true;
  player.collectionData.AddThemeData(2);
  player.collectionData.AddSoundData(7);
  SerializeEventHandler::SaveData();

  const PlayerData saved = player;
  // Changed after the save, so loading has to throw it away.
  player.cointCount = 99;
  model.Load();
  EXPECT_EQ(player, saved);
  // The reduced cooldown saved above takes effect on loading, through this static duration.
  EXPECT_EQ(Stamina::StaminaFillDuration, 300);

  // These are new, locked objects. The model unlocks the bought one from the loaded record when it
  // receives the room.
  const PlayRoomData::Items items = LoadRoom();
  EXPECT_FALSE(items[2]->IsUnlocked());
  EXPECT_TRUE(items[3]->IsUnlocked() && items[3]->IsVariantUnlocked(31));
  EXPECT_EQ(items[3]->variantIndex, 31);
}

TEST_F(PlayerFile, ASaveWhileChangingRoomsLeavesEachRoomItsOwnItems) {
  LoadFrom(R"({"homeDesignData":{"currentRoomId":1,"unlockedRoomData":[{"roomId":1},
      {"roomId":2,"boughtItemData":[{"id":"bed","variantIndex":1,"variantUnlockedBits":3}]}]}})");
  NewNode().Add<SerializeEventHandler>();
  Buy(*LoadRoom("sofa")[0], 0);

  // The player moves on to room 2 while the model still holds the sofas of room 1. The save that
  // the scene change triggers must not file them under room 2 or overwrite the bed there.
  model.playRoomData.id = 2;
  model.UpdatePlayerHomeDesignData();
  LoadScene();

  const PlayerHomeDesignData home = OnDisk().homeDesignData;
  EXPECT_EQ(home.currentRoomId, 2);
  EXPECT_THAT(home.unlockedRoomData[0].boughtItemData, ElementsAre(UnlockedDesignItemData{"sofa0", 0, 1}));
  EXPECT_THAT(home.unlockedRoomData[1].boughtItemData, ElementsAre(UnlockedDesignItemData{"bed", 1, 3}));
}

TEST_F(PlayerFile, IsSavedWheneverTheGameMayNotComeBack) {
  model.Load();
  LoadRoom();
  NewNode().Add<SerializeEventHandler>();

  // The coin count rises before each occasion, so a save left over from the one before cannot pass
  // the check. Quitting comes last because it ends the engine.
  const Action occasions[] = {
      [&] { world().NotifyPause(true); },
      [&] { world().NotifyFocus(false); },
      [&] { LoadScene(); },
      [&] {
        Wait(3.5);
        engine().Quit();
      },
  };
  for (const Action& occasion : occasions) {
    ++player.cointCount;
    occasion();
    EXPECT_EQ(OnDisk().cointCount, player.cointCount);
  }
  // The 3.5 seconds waited are stored as whole seconds.
  EXPECT_EQ(OnDisk().tempData.totalTimePlay, 3);
}

TEST_F(PlayerFile, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  // An empty file counts as a new player, not as damage, so nothing is set aside.
  LoadFrom("");
  const PlayerData fresh = player;
  const std::string whole = ToJson(PlayerData{.cointCount = 500});
  EXPECT_FALSE(Files::Exists("playerdata.txt.damaged-1"));

  // The cases are a file cut in half, zero bytes, nesting so deep that a recursive parser could
  // exhaust the stack, and valid JSON with the wrong type in some place. The number 1e999 is
  // beyond the range of a double.
  const std::string damaged[] = {
      whole.substr(0, whole.size() / 2),
      std::string(64, '\0'),
      std::string(100'000, '[') + std::string(100'000, ']'),
      "null",
      R"({"cointCount":"many"})",
      R"({"cointCount":true})",
      R"({"cointCount":1e999})",
      R"({"noAds":1})",
      R"({"stamina":5})",
      R"({"homeDesignData":{"unlockedRoomData":{}}})",
      R"({"homeDesignData":{"unlockedRoomData":[3]}})",
  };
  int number = 0;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(++number);
    LoadFrom(text);
    EXPECT_EQ(player, fresh);

    LoadRoom();
    EXPECT_TRUE(model.Save());
    // Looked up after the save, which has replaced the main file by then. The numbers count
    // upwards, so a new damaged file does not overwrite an earlier one.
    EXPECT_EQ(Files::Read("playerdata.txt.damaged-" + std::to_string(number)), text);
  }
}

TEST_F(PlayerFile, MissingRecordsReadAsZeroAndTheRestIsKept) {
  LoadFrom(R"({"cointCount":40,"unknown":[1],"solitaireData":{"lastLevelPlay":12}})");
  EXPECT_EQ(player.cointCount, 40);
  EXPECT_EQ(player.solitaireData.lastLevelPlay, 12);
  // A new player starts with 1 flower and 5 stamina, but a field missing from an existing file
  // reads as 0. Only the first active time and the first room are filled in.
  EXPECT_EQ(player.flowerCount, 0);
  EXPECT_EQ(player.stamina.count, 0);
  EXPECT_EQ(player.localFirstActiveTime, "2026-01-06T10:00:00");
  EXPECT_EQ(player.homeDesignData.GetCurrentUnlockedRoomData()->roomId, 1);
}

TEST_F(PlayerFile, ARoomThatCannotBeEnteredGivesWayToTheFurthestThatCan) {
  model.roomExists = [](int id) { return id <= 3; };
  // Rooms 2 and 9 are unlocked, and only rooms up to 3 exist. Room 3 exists but is not unlocked,
  // and 9 is unlocked but does not exist, so both lead to 2. Room 1 may be entered although the
  // file does not list it.
  for (const auto& [named, shown] : {std::pair{1, 1}, {2, 2}, {3, 2}, {9, 2}, {0, 2}, {-4, 2}}) {
    LoadFrom(R"({"homeDesignData":{"unlockedRoomData":[{"roomId":2},{"roomId":9}],"currentRoomId":)" +
             std::to_string(named) + "}}");
    EXPECT_EQ(player.homeDesignData.currentRoomId, shown) << named;
    // Room 1 has been added to the two listed, and room 9 keeps its record even though it cannot
    // be entered.
    EXPECT_EQ(player.homeDesignData.unlockedRoomData.size(), 3u);
  }
}

TEST_F(PlayerFile, HugeValuesSaturateAndSurviveASave) {
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; it has to stop at INT_MAX
  // instead. Values below the range rise to its lower end, as the flowers do to 0, and bonus day
  // 70 drops to 6.
  LoadFrom(R"({"cointCount":99999999999999999999999,"flowerCount":-1e30,"currentDailyBonusDay":70,
      "stamina":{"count":4294967297,"infinityTime":1e18,"lastTimeInfinityAdded":"9999-12-31T23:59:59"},
      "solitaireData":{"lastLevelPlay":2147483647},"tempData":{"spentIAP":1e300}})");
  // Adds to counts that are already full, where a plain sum would overflow.
  player.AddCoin(INT_MAX, "", "", false);
  player.AddStamina(1);
  player.stamina.AddInfinity(60);

  EXPECT_EQ(player.cointCount, INT_MAX);
  EXPECT_EQ(player.flowerCount, 0);
  EXPECT_EQ(player.currentDailyBonusDay, 6);
  EXPECT_EQ(player.stamina.count, INT_MAX);
  EXPECT_EQ(player.stamina.GetInfinityRemainingTime(), INT_MAX);
  // The level stays below INT_MAX, so one more can be added without overflow.
  EXPECT_LT(player.solitaireData.lastLevelPlay, INT_MAX);

  LoadRoom();
  ASSERT_TRUE(model.Save());
  EXPECT_EQ(OnDisk(), player);
}

TEST_F(PlayerFile, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  LoadFrom(R"({"cointCount":1})");
  LoadRoom();
  player.cointCount = 2;

  // Creates a directory under the name of the temporary file. A save writes there before it
  // replaces the real file, so it now fails early and the old content stays.
  Files::Write("playerdata.txt.tmp/obstacle", "");
  EXPECT_FALSE(model.Save());
  EXPECT_EQ(OnDisk().cointCount, 1);

  std::filesystem::remove_all(Folder() / "playerdata.txt.tmp");
  EXPECT_TRUE(model.Save());
  EXPECT_EQ(OnDisk().cointCount, 2);
}

TEST_F(PlayerFile, IsWholeHoweverOftenTheGameIsKilledWhileSaving) {
  constexpr int kKills = 100;
  LoadFrom("");
  LoadRoom();
  player.lastSpinTime.assign(16'000, 'x');  // Takes several writes.
  const auto earnAndSave = [&] {
    // Both fields get the same number, so a file mixing two saves would show up as a difference
    // between them.
    player.flowerCount = ++player.cointCount;
    SerializeEventHandler::SaveData();
  };

  for (int round = 0; round < kKills; ++round) {
    int savedOnce[2];
    // The pipe carries no data. Its closing tells the parent that the child has finished one whole
    // save.
    ASSERT_EQ(pipe(savedOnce), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    // The child never leaves this branch, so it cannot run on into the rest of the test; only the
    // kill ends it.
    if (game == 0) {
      earnAndSave();
      close(savedOnce[1]);
      while (true) earnAndSave();
    }

    char none;
    // read() returns 0 once every writing end is closed. The parent must give up its own copy
    // first, or it would wait forever.
    close(savedOnce[1]);
    ASSERT_EQ(read(savedOnce[0], &none, 1), 0);
    close(savedOnce[0]);
    usleep(round * 37);  // Lands at another point of a save each time.
    kill(game, SIGKILL);
    // Once this returns, the child is gone and can no longer write while the file is being loaded.
    waitpid(game, nullptr, 0);

    // The child counted in its own copy of memory, so this is still the value from before the
    // fork. One save is known to be complete, so the file must hold more.
    const int coinsBefore = player.cointCount;
    model.Load();
    ASSERT_GT(player.cointCount, coinsBefore) << round;
    ASSERT_EQ(player.flowerCount, player.cointCount) << round;
  }
  EXPECT_FALSE(Files::Exists("playerdata.txt.damaged-1"));
}

}  // namespace
}  // namespace tavik
