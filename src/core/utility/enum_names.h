#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tavik {

/// A row of a table that names the members of an enumeration.
template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <class Enum, std::size_t Count>
std::string_view NameIn(const EnumName<Enum> (&table)[Count], Enum value) {
  for (const auto& row : table) {
    if (row.value == value) return row.name;
  }
  return {};
}

template <class Enum, std::size_t Count>
std::optional<Enum> ValueIn(const EnumName<Enum> (&table)[Count], std::string_view name) {
  for (const auto& row : table) {
    if (row.name == name) return row.value;
  }
  return std::nullopt;
}

}  // namespace tavik
