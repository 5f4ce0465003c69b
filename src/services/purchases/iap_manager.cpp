/*
 * Registers the shop's products with the platform store and carries a purchase from a button click
 * to the giving of its goods. PurchaseButtonClick keeps the callbacks and asks the store, which
 * answers through ProcessPurchase or OnPurchaseFailed. A delivery that no click awaits is granted
 * at once, or held in unfinished_ until Update finds that the player file can be saved.
 * m_Controller stays null until OnInitialized and so doubles as the ready flag for clicks, prices
 * and Update.
 */
#include "services/purchases/iap_manager.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "economy/shop/store_goods.h"
#include "engine/assets/settings.h"
#include "platform/services/services.h"
#include "services/analytics/tracking_class.h"

namespace tavik {

void IAPManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate must not take the listener's place from the instance that already serves the
  // store.
  if (IsDuplicate()) return;

  Store& store = *CurrentServices().store;
  // Set before Initialize, whose outcome is reported to the listener.
  store.listener = this;
  std::vector<ProductDefinition> products = {{IAPPackageId::coinPackage1},
                                             {IAPPackageId::coinPackage2},
                                             {IAPPackageId::coinPackage3},
                                             {IAPPackageId::coinPackage4},
                                             {IAPPackageId::coinPackage5},
                                             {IAPPackageId::piggyBank},
                                             {IAPPackageId::removeAds, ProductType::NonConsumable},
                                             {IAPPackageId::infinityHeart},
                                             {IAPPackageId::reduceHeart, ProductType::NonConsumable},
                                             {IAPPackageId::starterPack, ProductType::NonConsumable}};
  // The test store's names and prices are settings.
  const nlohmann::json& catalogue = Settings::Json("store.testCatalogue");
  for (ProductDefinition& product : products) {
    // A product without a listing keeps the default test title and price of its definition.
    if (!catalogue.contains(product.id)) continue;
    const nlohmann::json& listing = catalogue.at(product.id);
    // A listing without a title shows the product's id, such as "piggybank", and one without a
    // price costs 0.0.
    product.testTitle = listing.value("title", product.id);
    product.testPrice = listing.value("price", 0.0);
  }
  store.Initialize(products);
}

void IAPManager::OnDestroy() {
  // When a duplicate goes, the listener is still the surviving instance and has to stay.
  if (!IsDuplicate()) CurrentServices().store->listener = nullptr;
}

void IAPManager::PurchaseButtonClick(const std::string& productId, Success sucessEvent, Failure failEvent,
                                     const std::string& position) {
  // The three refusals come before any member changes, so a refused click leaves the running
  // purchase and its callbacks as they were.
  if (m_PurchaseInProgress) return spdlog::info("Please wait, purchase in progress");
  if (!m_Controller) return spdlog::error("Purchasing is not initialized");
  if (!m_Controller->FindProduct(productId)) return spdlog::error("No product has id {}", productId);

  // ProcessPurchase compares the delivered id with awaitedProduct_, so the flag, the id and both
  // callbacks are in place before the store is asked.
  m_PurchaseInProgress = true;
  awaitedProduct_ = productId;
  SucessEvent = std::move(sucessEvent);
  FailEvent = std::move(failEvent);
  m_Controller->Purchase(productId);

  lastPositionClick = position;
  TrackingClass::IapTracking(position, productId, "start");
}

std::string IAPManager::GetLocalizedPrice(const std::string& id) const {
  const Product* product = GetProduct(id);
  return product ? product->localizedPriceText : "...";
}

// Null before the store is ready and for an unknown id, so callers must check, as
// GetLocalizedPrice does.
const Product* IAPManager::GetProduct(const std::string& productID) const {
  if (!m_Controller) {
    spdlog::warn("Purchasing is not initialized");
    return nullptr;
  }
  const Product* product = m_Controller->FindProduct(productID);
  if (!product) spdlog::warn("No product has id {}", productID);
  return product;
}

void IAPManager::OnInitialized() {
  spdlog::warn("Initializing IAP!");
  m_Controller = CurrentServices().store;
}

// m_Controller is not set here, so without a later OnInitialized clicks stay refused and prices
// read "...".
void IAPManager::OnInitializeFailed(StoreFailure reason) {
  spdlog::info("Billing failed to initialize!");
  switch (reason) {
    case StoreFailure::PurchasingUnavailable:
      return spdlog::info("Billing disabled!");
    case StoreFailure::NoProductsAvailable:
      return spdlog::info("No products available for purchase!");
    case StoreFailure::AppNotKnown:
      return spdlog::error("Is your App correctly uploaded on the relevant publisher console?");
  }
}

PurchaseResult IAPManager::ProcessPurchase(const Product& product) {
  // Also taken when the ids differ: with "coinpackage1" awaited, a delivery of "removeads" is
  // handled here and the awaited purchase stays in progress.
  if (!m_PurchaseInProgress || product.id != awaitedProduct_) {
    if (!FindStoreGoods(product.id)) return PurchaseResult::Pending;
    // Until the home has shown a room the player file is not written: the purchase waits in the store till
    // then, so that a second stop loses nothing.
    if (!Model::Instance().CanSave()) {
      // A second delivery of a held product adds no entry, so Update grants it once.
      if (std::ranges::find(unfinished_, product.id, &Product::id) == unfinished_.end()) {
        unfinished_.push_back(product);
      }
      return PurchaseResult::Pending;
    }
    GrantUnfinished(product);
    return PurchaseResult::Complete;
  }
  // Cleared before the callback runs, so that the callback can start another purchase.
  m_PurchaseInProgress = false;
  if (!SucessEvent) return PurchaseResult::Pending;

  // Drops a held copy of the same product, or Update would give its goods a second time.
  std::erase_if(unfinished_, [&product](const Product& held) { return held.id == product.id; });
  // The member is emptied before the call, so a callback that starts a new purchase can store its
  // own without destroying the one running.
  std::exchange(SucessEvent, {})(product);
  // Comes after the callback, so that the save in it follows the giving of the goods.
  RecordSuccess(product);
  return PurchaseResult::Complete;
}

void IAPManager::Update() {
  if (unfinished_.empty() || !m_Controller || !Model::Instance().CanSave()) return;
  // The list is emptied first, so the loop walks its own copy whatever is added to unfinished_
  // meanwhile.
  for (const Product& product : std::exchange(unfinished_, {})) {
    GrantUnfinished(product);
    // ProcessPurchase answered Pending for these, so the store is told only now, after the goods
    // are given and saving was requested.
    m_Controller->ConfirmPendingPurchase(product.id);
  }
}

void IAPManager::GrantUnfinished(const Product& product) {
  spdlog::info("The purchase of {} was paid for before the game last closed: its goods are given now",
               product.id);
  GrantStoreGoods(StoreGoodsOf(product.id), {.asReward = true, .title = product.title});
  RecordSuccess(product);
}

void IAPManager::RecordSuccess(const Product& product) {
  try {
    TrackingClass::IapTracking(lastPositionClick, product.id, "succeed");
    PlayerData::current.tempData.spentIAP += static_cast<float>(product.localizedPrice);
  } catch (const std::exception& error) {
    LogAnalyticsEvent("IAP RESULT", {{"error", error.what()}});
  }
  // Outside the try, so an exception from the reporting does not cost the player the save.
  SerializeEventHandler::SaveData();
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
  m_PurchaseInProgress = false;
  // Calls a copy, because the callback may start a purchase that replaces FailEvent while it runs.
  if (const Failure onFailure = FailEvent) onFailure(product, reason);
  TrackingClass::IapTracking(lastPositionClick, product.id, "fail");
}

void IAPManager::OnDeferred(const Product& product) {
  spdlog::info("Purchase deferred: {}", product.id);
}

}  // namespace tavik
