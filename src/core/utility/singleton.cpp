/*
 * Demangles a class's runtime name and cuts it after the last colon.
 */
#include "core/utility/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tavik {

std::string ShortNameOf(const std::type_info& type) {
  const auto release = [](char* text) { std::free(text); };
  const std::unique_ptr<char, decltype(release)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));

  const std::string name = demangled ? demangled.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace tavik
