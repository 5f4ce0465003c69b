#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavik {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// What a test store lists the product as; a real store keeps its own.
  std::string testTitle;
  double testPrice = 0;
};

struct Product {
  std::string id;
  std::string title;
  std::string localizedPriceText;
  double localizedPrice = 0;
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { UserCancelled, PaymentDeclined };

/// A purchase left `Pending` is kept, and comes again without a second payment.
enum class PurchaseResult { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure reason) = 0;
  virtual PurchaseResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
  virtual void OnDeferred(const Product& product) = 0;
};

/// In-app purchases. Every answer comes in a later frame, on the main thread.
class Store {
 public:
  /// Null while nobody listens.
  StoreListener* listener = nullptr;

  virtual ~Store() = default;
  virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
  virtual const Product* FindProduct(const std::string& id) const = 0;
  virtual void Purchase(const std::string& id) = 0;
  /// Finishes a purchase that was left `Pending`, once its goods have been given.
  virtual void ConfirmPendingPurchase(const std::string& id) = 0;
};

}  // namespace tavik
