#pragma once

#include <string>
#include <string_view>

namespace tavik {

/// The language of the older screens, kept by its English name in the preferences.
struct StoredLanguage {
  static constexpr std::string_view kKey = "Language";

  /// Empty when none is stored.
  static std::string Name();

  /// The stored language as servers want it, such as "de". An unknown one gives "en".
  static std::string_view Code();

  /// The name that stands for the device's language; "English" for one that has none.
  static std::string_view SystemName();
};

}  // namespace tavik
