#pragma once

#include <memory>

#include "engine/base/math.h"

namespace tavik::Brisolt::UIExtensions {

/// Setters that store a value only when it differs, and say whether they did.
struct SetPropertyUtilityExt {
  static bool SetColor(Color& currentValue, Color newValue) {
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
  }

  template <class Value>
  static bool SetStruct(Value& currentValue, const Value& newValue) {
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
  }

  /// For what is held by pointer: unchanged when both are null, or both point at the same thing.
  template <class Pointer>
  static bool SetClass(Pointer& currentValue, const Pointer& newValue) {
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
  }
};

}  // namespace tavik::Brisolt::UIExtensions
