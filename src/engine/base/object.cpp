/*
 * Throws a `std::logic_error` carrying the implementation's own name for the pointer type.
 */
#include "engine/base/object.h"

#include <stdexcept>
#include <string>

namespace tavik {

void ThrowAbsentRef(const std::type_info& pointerType) {
  throw std::logic_error(std::string("an absent reference was used: ") + pointerType.name());
}

}  // namespace tavik
