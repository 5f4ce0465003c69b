#pragma once

#include <array>

#include "services/purchases/iap_manager.h"

namespace tavik {

/// The products of the card scene shop's five coin packs; what each gives is in the store's table.
inline constexpr std::array<const char*, 5> kGoldShopPacks = {
    IAPPackageId::coinPackage1, IAPPackageId::coinPackage2, IAPPackageId::coinPackage3,
    IAPPackageId::coinPackage4, IAPPackageId::coinPackage5};

}  // namespace tavik
