#pragma once

namespace tavik {

/// The weekend double-coin event: it runs from Friday to Sunday by the local clock.
struct X2Event {
  static bool Avalible();

  /// 2 while the event runs, else 1.
  static int MultiplierValue() { return Avalible() ? 2 : 1; }
};

}  // namespace tavik
