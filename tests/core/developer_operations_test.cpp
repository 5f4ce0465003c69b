// The operations that only a developer's button, a scene binding or the test mode reaches.

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_system.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "core/ui/ui_utility.h"
#include "engine/assets/prefs.h"
#include "levelflow/prelevel/ui_popup_level.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DeveloperOperations : public JourneyTest {
 protected:
  /// Keeps the last lines that the game logs.
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ListenToTheLog() {
    // The ring keeps 64 lines and drops the oldest beyond that, so a test should listen only
    // around the calls it checks.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().push_back(sink);
    return sink;
  }

  // Takes off whichever sink is last in the default logger's list. It therefore has to follow the
  // matching ListenToTheLog() with no other sink pushed in between. The caller's shared pointer
  // keeps the collected lines readable afterwards.
  static void StopListening() { spdlog::default_logger()->sinks().pop_back(); }
};

TEST_F(DeveloperOperations, TheCoinButtonsGrantAThousandFreeCoinsAndReportThem) {
  BootToHome();
  Reports();
  // The checks count from this balance, so they hold whatever the player owns after booting.
  const int coins = PlayerData::current.cointCount;
  Do("level 2");
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance != nullptr; }, 20));
  DataManager* store = World::Get().FindComponent<DataManager>();
  ASSERT_TRUE(store);
  // Two objects offer the same button, the store component and the running game. Both grants must
  // add up, to coins + 1000 and then coins + 2000, and each must send a report of its own.
  store->HackGold();
  EXPECT_EQ(PlayerData::current.cointCount, coins + 1000);
  GameManager::instance->HackGold();
  EXPECT_EQ(PlayerData::current.cointCount, coins + 2000);

  int reported = 0;
  for (const std::string& line : Reports()) {
    // The event name, the amount and the price mark must stand in one line. The quotes belong to
    // the search, so that 1000 does not match inside a longer number such as 10000.
    if (line.find("coin_tracking") != line.npos && line.find("\"1000\"") != line.npos &&
        line.find("\"free\"") != line.npos)
      ++reported;
  }
  EXPECT_EQ(reported, 2);
}

// A covered card is tinted grey, its back too: the card's test writes that colour to the error log.
TEST_F(DeveloperOperations, ACardsTestWritesTheColourOfItsBack) {
  BootToHome();
  Do("level 2");
  // The instance is tested before canTouch because it can still be null while the level loads.
  ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 20));
  const Card* covered = nullptr;
  const Card* free = nullptr;
  // Leaves the last covered and the last free card of the table in the two pointers. A kind that
  // is absent leaves its pointer null, which the assertion below catches.
  for (const Ref<Card>& card : GameManager::instance->tableCardList) {
    (card->isPressed ? covered : free) = card.Get();
  }
  ASSERT_TRUE(covered && free);

  // Listening starts only once the level is ready, as the test expects exactly two lines: the
  // covered card's first, then the free card's.
  const auto sink = ListenToTheLog();
  covered->Test();
  free->Test();
  StopListening();
  const std::vector<std::string> lines = sink->last_formatted();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("[error]"));
  EXPECT_THAT(lines[0], HasSubstr("RGBA(0.980, 0.980, 0.980, 1.000)"));
  EXPECT_THAT(lines[1], HasSubstr("RGBA(1.000, 1.000, 1.000, 1.000)"));
}

TEST_F(DeveloperOperations, TheTestModeGivesAndUnlocksEveryToolAndAllowsAdsAtOnce) {
  // Set before booting, so that the start already runs in test mode. The flag is static and would
  // carry over into later tests, hence the reset at the end. The checks in between are EXPECTs,
  // which do not leave the test early.
  DataManager::isTest = true;
  BootToHome();
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) {
    EXPECT_EQ(DataManager::GetToolCount(tool), 1) << tool;
    // The status tells whether a tool is locked, so false is the unlocked state.
    EXPECT_FALSE(DataManager::GetToolStatus(tool)) << tool;
  }
  EXPECT_TRUE(DataManager::CanShowAD());
  DataManager::isTest = false;
}

TEST_F(DeveloperOperations, ThePreLevelPopupsButtonsUnlockItsBoostersAndAddTenUnits) {
  BootToHome();
  // With level 5 as the last one played, the popup's third slot is still locked, which the test
  // needs as its starting point.
  PlayerData::current.solitaireData.lastLevelPlay = 5;
  Do("popup PopupGameStart");
  Wait(0.5);
  const auto& stack = PopupSystem::Instance().popupInfoStack;
  ASSERT_FALSE(stack.empty());
  auto* popup = dynamic_cast<UiPopupLevel*>(stack.back().instance.Get());
  ASSERT_TRUE(popup);

  // Without a locked slot to begin with, the unlocking below would prove nothing.
  ASSERT_TRUE(popup->slots[2].lock->IsActive());
  popup->Testunlock();
  for (int tool = 3; tool <= 5; ++tool) EXPECT_FALSE(DataManager::GetToolStatus(tool)) << tool;
  GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);  // the popup refreshes its slots on any tool change
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(popup->slots[slot].lock->IsActive()) << slot;
  popup->unlock3();
  popup->unlock4();
  popup->unlock5();
  // Slot n shows tool n + 3, so slots 0 to 2 stand for tools 3 to 5. A count of exactly 10 also
  // shows that the player had none of them before.
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(DataManager::GetToolCount(slot + 3), 10) << slot;
    EXPECT_EQ(popup->slots[slot].countText->GetText(), "10") << slot;
  }
}

TEST_F(DeveloperOperations, TheLogButtonsWriteTheRemoteKeysAndTheRoomsBoughtItems) {
  BootToHome();
  // Listening begins after the boot, so that its messages do not fill the ring.
  const auto sink = ListenToTheLog();
  RemoteConfig::ShowKeys();
  SerializeEventHandler::showData();
  StopListening();

  const std::vector<std::string> lines = sink->last_formatted();
  // Contains() looks through all the lines, since neither their number nor their order matters
  // here.
  EXPECT_THAT(lines, Contains(HasSubstr("Current Keys:")));
  EXPECT_THAT(lines, Contains(HasSubstr(" ads_display")));
  EXPECT_THAT(lines, Contains(HasSubstr("config_level_s")));
  EXPECT_THAT(lines, Contains(HasSubstr("[error] [")));  // the bought items of the room, as JSON
}

TEST_F(DeveloperOperations, SmallOperationsThatScenesMayBind) {
  BootToHome();
  DataManager::ChangeSoundVolume(0.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Sound"), 0.25f);
  EXPECT_EQ(PlayerData::GetFilePath().filename(), PlayerData::kFileName);

  auto& scaler = World::Get().SceneRoot().AddChild("Canvas").Add<CanvasScaler>();
  const Vec2 size = UIUtility::GetCanvasSize(scaler);
  EXPECT_FLOAT_EQ(size.x, 720);
  EXPECT_FLOAT_EQ(size.y, 1280);

  // No frame runs between playing and stopping, so the source must fall silent within the call
  // itself.
  AudioManager::Instance().Play_SFX(AudioClipId::Buttonclick);
  AudioManager::Instance().StopEffect();
  EXPECT_FALSE(AudioManager::Instance().effectsSource->IsPlaying());
}

TEST_F(DeveloperOperations, TheCardScenesGroupIsReadFromWhatIsShown) {
  BootToHome();
  World::Get().LoadSceneNow("Game");
  Wait(0.1);
  SolitaireSceneManager& groups = *SolitaireSceneManager::instance;
  groups.SetSecneType();
  EXPECT_EQ(groups.nowScene, SceneType::Main);

  groups.LoadScene(SceneType::Main, SceneType::Level);
  Wait(0.5);
  // A wrong value is put in on purpose: the Level read afterwards can then come only from
  // SetSecneType(), not from what LoadScene() left behind.
  groups.nowScene = SceneType::Main;
  groups.SetSecneType();
  EXPECT_EQ(groups.nowScene, SceneType::Level);
}

}  // namespace
}  // namespace tavik
