#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/driver.h"

namespace tavik {

/// A seeded random player on the whole game: it taps among what a tap would reach, drags, presses back,
/// pauses, switches the network, moves the clock, starts levels and restarts the game, and after each
/// action checks that the game answered it, that the balances are in range, that the world does not pile
/// up nodes, that the panel on top of the stack is shown, and that the screen leads somewhere. A crash or a
/// leak is the sanitizers' to catch.
class Monkey {
 public:
  Monkey(std::filesystem::path data, std::uint64_t seed);

  /// Plays this many actions, and stops at the first fault. The faults, each with the actions before it.
  std::vector<std::string> Play(int actions);

  /// The actions played so far.
  int Played() const { return played_; }

  /// The actions so far, one a line, as they were played.
  const std::vector<std::string>& Log() const { return log_; }

 private:
  using Json = nlohmann::ordered_json;

  void Start();
  void Act();
  void TapSomething();
  void PlayCard();
  void DragSomething();
  void Restart();
  Json Do(const std::string& line);
  void Wait(double seconds);
  /// Waits up to this long, and no longer than the game keeps changing.
  void Settle(double seconds);

  /// A fault in what the player holds, or nothing.
  std::optional<std::string> BalanceFault() const;
  /// Whether nothing can be tapped, even after waiting and pressing back.
  bool AtDeadEnd();
  /// A fault in the number of nodes the world holds, or nothing.
  std::optional<std::string> NodeFault() const;
  /// A fault in the card scene's panel stack, or nothing.
  std::optional<std::string> PanelFault() const;

  int Uniform(int least, int most);
  double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

  std::filesystem::path data_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::optional<Driver> driver_;
  std::vector<std::string> log_;
  std::optional<std::string> failure_;  // the first action the game could not carry out
  int restarts_ = 0;
  int played_ = 0;
};

}  // namespace tavik
