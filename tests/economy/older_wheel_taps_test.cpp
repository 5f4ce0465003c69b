// The lucky wheel of the continue offer, stopped by taps: the braking, the prize on the running level, and
// the price of the stops after the free one.

#include <cmath>

#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "economy/older/panel_spin.h"
#include "engine/assets/prefs.h"
#include "engine/base/random.h"
#include "levelflow/older/panel_continue.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// Paths of the two buttons inside the panel, as TapOn takes them; kClose also serves as the path
// ending that Reaches looks for.
constexpr const char* kStop = "Spin/Body/Stage/Stop";
constexpr const char* kClose = "Spin/Body/Stage/Close";
constexpr double kBraking = 6;

// Each test starts in level 12 with the wheel already open. SetUp waits until the level takes
// touches before it opens the panel, because the prize goes to the running level.
class OlderWheelTaps : public JourneyTest {
 protected:
  void SetUp() override {
    BootToHome();
    for (int tool = 0; tool < DataManager::kToolCount; ++tool) DataManager::SetToolStatus(tool, false);
    Do("level 12");
    ASSERT_TRUE(WaitUntil([] { return GameManager::instance && GameManager::instance->canTouch; }, 30));
    Wait(1);
    // spinBonus is static and outlives a test, while the tests compare the whole array, so a prize
    // left from an earlier one would break them.
    PanelContinue::spinBonus = {};
    Do("panel Spin");
    Wait(1);
    spin_ = PanelManager::instance->node().Find("Spin")->Get<PanelSpin>();
  }

  bool Reaches(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& each) { return each.at("path").get<std::string>().ends_with(pathEnd); });
  }

  /// The next press draws this sector.
  static void NextDrawIs(int sector) {
    // Tries seeds from 1 upwards until the first draw gives the wanted sector. That trial uses the
    // draw up, so the same seed is set again and the press repeats it. Call this right before the
    // tap, since another draw in between would shift the result. A sector outside 0 to
    // kSectorCount - 1 would loop without end.
    for (std::uint64_t seed = 1;; ++seed) {
      Random::Seed(seed);
      if (Random::Range(0, PanelSpin::kSectorCount) != sector) continue;
      return Random::Seed(seed);
    }
  }

  /// The sector under the pointer, from the wheel's angle.
  int SectorAtRest() const {
    const float angle = -spin_->spinBg->LocalAngles().z;
    const int steps = static_cast<int>(std::lround(angle / PanelSpin::kSectorAngle));
    // In C++ the remainder keeps the sign of the steps, so the count is added and the remainder
    // taken again: -1 step becomes kSectorCount - 1, and a full turn becomes 0.
    return ((steps % PanelSpin::kSectorCount) + PanelSpin::kSectorCount) % PanelSpin::kSectorCount;
  }

  // The exact comparison works because 0.5 has an exact float value; only the red channel is
  // looked at.
  bool Grey(const Graphic& graphic) const { return graphic.color.r == 0.5f; }

  PanelSpin* spin_ = nullptr;
};

TEST_F(OlderWheelTaps, TheFreeStopBrakesOntoItsSectorAndItsPrizeGoesToTheLevel) {
  GameManager& game = *GameManager::instance;
  // Taken before the spin, so that the growth by 7 cards can be measured later.
  const std::size_t hand = game.handCardList.size();
  Do("coins 20");
  ASSERT_TRUE(spin_->textStop->IsActive());
  ASSERT_FALSE(spin_->textStopGold->IsActive());

  NextDrawIs(6);
  TapOn(kStop);
  EXPECT_EQ(Prefs::GetInt("FreeSpin"), 1);
  EXPECT_EQ(DataManager::GetGoldCount(), 20);
  EXPECT_TRUE(spin_->clickMask->IsActive());
  EXPECT_TRUE(Grey(*spin_->exitButton));
  EXPECT_TRUE(Grey(*spin_->stopButton->GetInChildren<Graphic>()));
  EXPECT_FALSE(Reaches(kClose)) << "the braking takes no taps";

  Wait(kBraking);
  EXPECT_EQ(SectorAtRest(), 6);
  EXPECT_NEAR(spin_->pointer->LocalAngles().z, 0, 0.5f) << "the pointer is back as the wheel stops";
  EXPECT_FALSE(spin_->clickMask->IsActive());
  EXPECT_TRUE(spin_->light[0]->IsActive());
  EXPECT_TRUE(spin_->textPlayOn->IsActive());
  EXPECT_TRUE(spin_->mask->IsActive());
  EXPECT_EQ(spin_->toolImage->sprite, spin_->toolSprite[6]);
  EXPECT_FALSE(Grey(*spin_->stopButton->GetInChildren<Graphic>()));
  EXPECT_EQ(PanelContinue::spinBonus, (std::array<int, 3>{0, 0, 1}));
  ASSERT_TRUE(WaitUntil([&] { return game.handCardList.size() == hand + 7; }, 10)) << "booster 2: 7 cards";

  TapOn(kClose);
  EXPECT_EQ(Panels(), Names{"Spin"}) << "a prize on show keeps the wheel open";

  // The next press restarts the wheel, now at the price of a stop, and lets it be left.
  TapOn(kStop);
  EXPECT_TRUE(spin_->textStopGold->IsActive());
  EXPECT_FALSE(spin_->textPlayOn->IsActive());
  EXPECT_FALSE(spin_->mask->IsActive());
  EXPECT_FALSE(Grey(*spin_->exitButton));
  // Still 20: this press only sets the wheel going again, and the price falls due at the next
  // stop.
  EXPECT_EQ(DataManager::GetGoldCount(), 20);
  TapOn(kClose);
  Wait(1);
  EXPECT_TRUE(Panels().empty());
}

TEST_F(OlderWheelTaps, APaidStopTakesItsPriceOrOpensTheCoinShop) {
  // The panel is already open here, so it is closed and opened again to show the used free stop.
  // spin_ is kept across that, which relies on the panel reusing its node.
  Prefs::SetInt("FreeSpin", 1);
  // One coin short: the stop further down takes 8 coins and leaves 0, so 7 must lead to the shop
  // and stay untouched.
  Do("coins 7");
  TapOn(kClose);
  Wait(1);
  Do("panel Spin");
  Wait(1);
  ASSERT_TRUE(spin_->textStopGold->IsActive());
  EXPECT_EQ(spin_->textStopGold->Find("Price")->Get<Text>()->GetText(),
            std::to_string(DataManager::spinPrice));
  TapOn(kStop);
  Wait(1);
  EXPECT_EQ(Panels(), (Names{"Spin", "GoldShop"}));
  EXPECT_EQ(DataManager::GetGoldCount(), 7);
  EXPECT_FALSE(spin_->clickMask->IsActive());

  TapOn("GoldShop/Body/Window/Close");
  Wait(1);
  Do("coins 8");
  NextDrawIs(1);
  TapOn(kStop);
  EXPECT_EQ(DataManager::GetGoldCount(), 0);
  Wait(kBraking);
  EXPECT_EQ(SectorAtRest(), 1);
  EXPECT_EQ(PanelContinue::spinBonus, (std::array<int, 3>{1, 0, 0}));
}

}  // namespace
}  // namespace tavik
