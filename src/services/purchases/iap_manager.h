#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/utility/singleton.h"
#include "platform/services/store.h"

namespace tavik {

struct IAPPackageId {
  static constexpr const char* coinPackage1 = "coinpackage1";
  static constexpr const char* coinPackage2 = "coinpackage2";
  static constexpr const char* coinPackage3 = "coinpackage3";
  static constexpr const char* coinPackage4 = "coinpackage4";
  static constexpr const char* coinPackage5 = "coinpackage5";
  static constexpr const char* piggyBank = "piggybank";
  static constexpr const char* removeAds = "removeads";
  static constexpr const char* infinityHeart = "infinityheart";
  static constexpr const char* reduceHeart = "reduceheart";
  static constexpr const char* starterPack = "starterpack";
};

/// The gateway to the store. It runs one purchase at a time and grants nothing: the success callback does,
/// and it outlives the popup that passed it, so it touches that popup only through a `Ref`.
class IAPManager : public PersistentSingleton<IAPManager>, public StoreListener {
 public:
  using Success = std::function<void(const Product&)>;
  using Failure = std::function<void(const Product&, PurchaseFailure)>;

  /// A purchase that is refused is logged, and calls neither callback.
  void PurchaseButtonClick(const std::string& productId, Success sucessEvent, Failure failEvent = {},
                           const std::string& position = "");

  /// "..." until the store has answered, and for an unknown product.
  std::string GetLocalizedPrice(const std::string& id) const;
  const Product* GetProduct(const std::string& productID) const;

  void OnCreate() override;
  void OnDestroy() override;

  void OnInitialized() override;
  void OnInitializeFailed(StoreFailure reason) override;
  void OnInitializeFailed(StoreFailure /*reason*/, const std::string& /*message*/) {}

  /// Gives the goods of a purchase that was paid for in a run that ended before they were given, once the
  /// player file can keep them.
  void Update() override;

  /// A product that nobody is waiting for was paid for in an earlier run: its goods are given from the
  /// store's table, once, and then it is finished.
  PurchaseResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;
  void OnDeferred(const Product& product) override;

 private:
  Store* m_Controller = nullptr;
  bool m_PurchaseInProgress = false;
  Success SucessEvent;
  Failure FailEvent;
  std::string lastPositionClick;
  std::string awaitedProduct_;

  /// Reports a purchase whose goods have been given, and saves.
  void RecordSuccess(const Product& product);
  void GrantUnfinished(const Product& product);

  /// Paid for in an earlier run, and held until the player file can be saved.
  std::vector<Product> unfinished_;
};

}  // namespace tavik
