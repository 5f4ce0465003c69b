#pragma once

#include <array>

#include "services/purchases/iap_manager.h"

namespace tavik {

/// The products of the coin store's three rows, top first; what each gives is in the store's table.
inline constexpr std::array<const char*, 3> kCoinStorePacks = {
    IAPPackageId::coinPackage1, IAPPackageId::coinPackage2, IAPPackageId::coinPackage3};

}  // namespace tavik
