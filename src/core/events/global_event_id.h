#pragma once

namespace tavik {

/// The events of the global bus, each with the payload that its publishers must send.
enum class GlobalEventId {
  CoinChange = 0,             // int: the new balance
  FlowerChange = 1,           // int: the new balance
  StarChange = 2,             // none
  StaminaChange = 3,          // none
  StaminaInfinityChange = 4,  // none
  ToolChange = 5,             // none
  UndoChange = 6,             // none
  themeChange = 7,            // none
  CoinAnimChange = 8,         // CountUp
  FlowerAnimChange = 9,       // CountUp
  StarChestChange = 10,       // none
  CardSkinChange = 11,        // none
};

/// Asks a counter to run from what it shows to a new total.
struct CountUp {
  int total = 0;
  int milliseconds = 1000;
};

}  // namespace tavik
