#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "decor/decor_fixture.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "support/journey_test.h"

namespace tavik {

/// Writes down the events of the global bus that the wallet listens to, in order.
class BusLog : public Component {
 public:
  std::vector<std::string> seen;

  void OnCreate() override {
    GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &BusLog::Coins);
    GlobalEvents().RegisterEvent(GlobalEventId::ToolChange, this, &BusLog::Tools);
    GlobalEvents().RegisterEvent(GlobalEventId::StaminaChange, this, &BusLog::Lives);
    GlobalEvents().RegisterEvent(GlobalEventId::UndoChange, this, &BusLog::Undo);
    GlobalEvents().RegisterEvent(GlobalEventId::CoinAnimChange, this, &BusLog::CoinCount);
    GlobalEvents().RegisterEvent(GlobalEventId::StarChestChange, this, &BusLog::Chest);
  }

 private:
  void Coins(int balance) { seen.push_back("CoinChange " + std::to_string(balance)); }
  void Tools() { seen.push_back("ToolChange"); }
  void Lives() { seen.push_back("StaminaChange"); }
  void Undo() { seen.push_back("UndoChange"); }
  void CoinCount(CountUp change) { seen.push_back("CoinAnimChange " + std::to_string(change.total)); }
  void Chest() { seen.push_back("StarChestChange"); }
};

/// The whole game at home, with what the shops and gifts are tested by.
class EconomyTest : public JourneyTest {
 protected:
  /// Home, in a plain room of five items, which lets the player file be saved.
  void AtHome() {
    GiveRoom();
    BootToHome();
    Reports();
  }
  /// A restart without a word, as when the game is stopped from outside.
  void Restart() {
    GiveRoom();
    BootToHome();
  }
  static void GiveRoom() {
    nlohmann::json items = nlohmann::json::array();
    for (const char* id : {"sofa", "lamp", "rug", "plant", "shelf"}) items.push_back(TestItem(id));
    RoomAssetBundleManager::Instance().Adopt("living_room", TestBundle(items));
  }

  PlayerData& Player() { return PlayerData::current; }

  BusLog& Bus() {
    if (!bus_) bus_ = PopupSystem::Instance().node().AddChild("BusLog").Add<BusLog>();
    return *bus_;
  }

  template <class T>
  Ref<T> Top() {
    const auto& stack = PopupSystem::Instance().popupInfoStack;
    return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().instance.Get());
  }

  /// Opens a popup by its type's name and lets it settle.
  void Open(const std::string& popup) {
    Do("popup " + popup);
    Wait(1);
  }

  /// Two quick taps on the same place, as an impatient player gives.
  void DoubleTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      const Vec2 at = {target.at("at")[0].get<float>(), target.at("at")[1].get<float>()};
      Tap(at);
      Tap(at);
      return Wait(0.4);
    }
    ADD_FAILURE() << "no tap reaches " << pathEnd << " among " << targets;
  }

  /// Answers the test store's dialog.
  void Pay() {
    TapOn("Dialog/Window/Accept");
    Wait(0.5);
  }
  void Cancel() {
    TapOn("Dialog/Window/Decline");
    Wait(0.5);
  }

  /// Lets a rewarded test ad pay, and closes it.
  void WatchVideo() {
    Wait(3.5);
    TapOn("TestAd/Close");
    Wait(1);
  }

  /// Taps the reward popup and lets the tiles land.
  void Collect() {
    TapOn("PopupReward/Dark");
    Wait(2);
  }

  /// The analytics events since the last time, by name, without the user properties.
  Names EventNames() {
    Names names;
    const Json all = Do("reports").at("reports");
    for (const Json& each : all) {
      const auto service = each.at("service").get<std::string>();
      if (service == "analytics" || service == "second_analytics") {
        names.push_back(each.at("name").get<std::string>());
      }
    }
    return names;
  }

  int Tool(int tool) { return DataManager::GetToolCount(tool); }

 private:
  Ref<BusLog> bus_;
};

}  // namespace tavik
