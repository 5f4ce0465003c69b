#include "support/monkey.h"

#include <fmt/format.h>

#include <cmath>

#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "engine/scene/world.h"
#include "play/game_manager.h"

namespace tavik {
namespace {

constexpr int kLevelCount = 500;
constexpr int kMostCoins = 100'000'000;
constexpr int kMostFlowers = 1'000'000;
constexpr int kMostLives = 100;
constexpr double kLongestWait = 1.5;  // seconds after an action
constexpr double kFramesPerSecond = 60;
constexpr double kDeadEndWait = 20;    // seconds of nothing to tap before back is tried
constexpr int kLogLinesInAFault = 25;  // the actions before it that a fault shows
constexpr int kMostNodes = 20'000;     // in the world at once; a level in play holds about 3 000

/// Each action with its share of the draws.
enum class Move { Tap, Card, Drag, Back, Pause, Network, Clock, Level, Home, Restart };
constexpr std::pair<Move, int> kShares[] = {
    {Move::Tap, 60},    {Move::Card, 14}, {Move::Drag, 6},  {Move::Back, 7}, {Move::Pause, 3},
    {Move::Network, 3}, {Move::Clock, 3}, {Move::Level, 2}, {Move::Home, 1}, {Move::Restart, 1},
};

/// Whether the game would change nothing in this many seconds but the time: no tween under way, no
/// routine to wake, no scene to load. Frames that change nothing are not worth the wait.
bool IsStillFor(double seconds) {
  World& world = World::Get();
  return !world.IsLoading() && world.tweens().IsIdle() && world.scheduler().IsIdleFor(seconds);
}

int NodesUnder(const Node& node) {
  int count = 1;
  for (const auto& child : node.Children()) count += NodesUnder(*child);
  return count;
}

Move Draw(int roll) {
  for (const auto& [action, share] : kShares) {
    if (roll < share) return action;
    roll -= share;
  }
  return Move::Tap;
}

constexpr int TotalShares() {
  int total = 0;
  for (const auto& each : kShares) total += each.second;
  return total;
}

}  // namespace

Monkey::Monkey(std::filesystem::path data, std::uint64_t seed)
    : data_(std::move(data)), seed_(seed), random_(seed) {}

void Monkey::Start() {
  driver_.reset();
  driver_.emplace(SimulationOptions{.data = data_, .seed = seed_ + static_cast<std::uint64_t>(restarts_++)});
  driver_->Boot();
  driver_->Wait(3);
}

int Monkey::Uniform(int least, int most) {
  return std::uniform_int_distribution<int>(least, most)(random_);
}

Monkey::Json Monkey::Do(const std::string& line) {
  log_.push_back(line);
  Json answer = driver_->Execute(line);
  // Every action the monkey takes is one the game must carry out: a failure is a fault it threw.
  if (!answer.at("ok") && !failure_) failure_ = line + ": " + answer.at("error").get<std::string>();
  return answer;
}

void Monkey::Wait(double seconds) {
  Do(fmt::format("wait {:.2f}", seconds));
}

void Monkey::Settle(double seconds) {
  const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  int run = 0;
  while (run < frames && !IsStillFor((frames - run) / kFramesPerSecond) && !driver_->engine().HasQuit()) {
    driver_->RunFrames(1);
    ++run;
  }
  log_.push_back(fmt::format("wait {:.2f}", run / kFramesPerSecond));
}

void Monkey::TapSomething() {
  const Json targets = driver_->Execute("targets").at("targets");
  if (targets.empty()) return Wait(kLongestWait);
  const Json& target = targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
  log_.push_back("# " + target.at("path").get<std::string>());
  Do(fmt::format("tap {} {}", target.at("at")[0].get<int>(), target.at("at")[1].get<int>()));
}

void Monkey::PlayCard() {
  if (!GameManager::instance) return TapSomething();
  const Json board = driver_->Execute("board");
  if (!board.at("ok")) return TapSomething();
  std::vector<Json> points;
  for (const Json& card : board.at("table")) {
    if (!card.at("covered") && card.at("at").is_array()) points.push_back(card.at("at"));
  }
  for (const char* pile : {"hand", "boss", "save", "undo"}) {
    if (board.at("at").at(pile).is_array()) points.push_back(board.at("at").at(pile));
  }
  if (points.empty()) return TapSomething();
  const Json& at = points[Uniform(0, static_cast<int>(points.size()) - 1)];
  Do(fmt::format("tap {} {}", at[0].get<int>(), at[1].get<int>()));
}

void Monkey::DragSomething() {
  const Json targets = driver_->Execute("targets").at("targets");
  // Half the drags start on something that a tap would reach, such as a card, a room item or a list.
  int x = Uniform(0, 719);
  int y = Uniform(0, 1279);
  if (!targets.empty() && Chance() < 0.5) {
    const Json& target = targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
    log_.push_back("# " + target.at("path").get<std::string>());
    x = target.at("at")[0].get<int>();
    y = target.at("at")[1].get<int>();
  }
  Do(fmt::format("drag {} {} {} {} {:.2f}", x, y, Uniform(0, 719), Uniform(0, 1279), Chance()));
}

void Monkey::Restart() {
  // Half the time the game is sent away before it ends, as a phone does; else it ends where it stands.
  if (Chance() < 0.5) {
    Do("pause");
    log_.push_back("# restart after a pause");
  } else {
    log_.push_back("# restart");
  }
  Start();
}

void Monkey::Act() {
  switch (Draw(Uniform(0, TotalShares() - 1))) {
    case Move::Tap:
      TapSomething();
      break;
    case Move::Card:
      PlayCard();
      break;
    case Move::Drag:
      DragSomething();
      break;
    case Move::Back:
      Do("back");
      break;
    case Move::Pause:
      Do("pause");
      Wait(Chance() * 600);
      Do("resume");
      break;
    case Move::Network:
      Do(Chance() < 0.5 ? "network off" : "network on");
      break;
    case Move::Clock:
      Do(fmt::format("clock {}", Uniform(-86'400 * 3, 86'400 * 10)));
      break;
    case Move::Level:
      Do(fmt::format("level {}", Uniform(1, kLevelCount)));
      Wait(3);
      break;
    case Move::Home:
      Do("home");
      break;
    case Move::Restart:
      Restart();
      return;
  }
  Settle(Chance() * kLongestWait);
}

std::optional<std::string> Monkey::BalanceFault() const {
  const PlayerData& player = PlayerData::current;
  const auto outside = [](int value, int most) { return value < 0 || value > most; };
  if (outside(player.cointCount, kMostCoins)) return fmt::format("coins {}", player.cointCount);
  if (outside(player.flowerCount, kMostFlowers)) return fmt::format("flowers {}", player.flowerCount);
  if (outside(player.stamina.count, kMostLives)) return fmt::format("lives {}", player.stamina.count);
  for (int tool = 0; tool < DataManager::kToolCount; ++tool) {
    const int count = DataManager::GetToolCount(tool);
    if (outside(count, DataManager::toolMax)) return fmt::format("tool {} count {}", tool, count);
  }
  if (outside(DataManager::GetUnDoCount(), DataManager::toolMax)) {
    return fmt::format("undo count {}", DataManager::GetUnDoCount());
  }
  return std::nullopt;
}

std::optional<std::string> Monkey::NodeFault() const {
  const World& world = World::Get();
  const int nodes = NodesUnder(world.SceneRoot()) + NodesUnder(world.KeptRoot());
  if (nodes > kMostNodes) return fmt::format("the world holds {} nodes", nodes);
  return std::nullopt;
}

// The top of the stack is the panel that the player sees and closes. Hidden, it holds the panels under it
// with nothing on the screen to close them, and on the play screen it keeps the board from taking taps.
std::optional<std::string> Monkey::PanelFault() const {
  const Ref<PanelManager>& panels = PanelManager::instance;
  if (!panels || panels->panelStack.empty()) return std::nullopt;
  const Ref<PanelBase>& top = panels->panelStack.back();
  if (!top) return "the top of the panel stack is gone";
  if (top->node().IsActiveInHierarchy()) return std::nullopt;
  std::string stack;
  for (const Ref<PanelBase>& each : panels->panelStack) stack += " " + (each ? each->node().name : "(gone)");
  return fmt::format("the top panel {} is hidden; the stack holds{}", top->node().name, stack);
}

bool Monkey::AtDeadEnd() {
  const auto nothingToTap = [this] { return driver_->Execute("targets").at("targets").empty(); };
  if (!nothingToTap()) return false;
  Wait(kDeadEndWait);
  if (!nothingToTap()) return false;
  Do("back");
  Wait(2);
  return nothingToTap();
}

std::vector<std::string> Monkey::Play(int actions) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) {
    const auto from = log_.size() > kLogLinesInAFault ? log_.end() - kLogLinesInAFault : log_.begin();
    std::string lines;
    for (auto line = from; line != log_.end(); ++line) lines += "\n    " + *line;
    faults.push_back(
        fmt::format("seed {}, action {}: {}; the actions before it:{}", seed_, played_, what, lines));
  };

  Start();
  for (int action = 0; action < actions && faults.empty(); ++action) {
    Act();
    ++played_;
    if (driver_->engine().HasQuit()) {
      log_.push_back("# the game quit; restart");
      Start();
    }
    if (failure_) fault("the game could not carry out " + *failure_);
    if (const auto wrong = BalanceFault()) fault("a balance is out of range: " + *wrong);
    if (const auto wrong = NodeFault()) fault("nodes pile up: " + *wrong);
    if (const auto wrong = PanelFault()) fault(*wrong);
    if (action % 10 == 9 && AtDeadEnd()) {
      fault("nothing can be tapped on " + driver_->Execute("state").dump());
    }
  }
  return faults;
}

}  // namespace tavik
