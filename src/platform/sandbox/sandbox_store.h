#pragma once

#include <set>

#include "platform/sandbox/sandbox_context.h"
#include "platform/services/store.h"

namespace tavik {

/// The dialog of a purchase that costs nothing.
SandboxSheet TestPurchaseSheet(const std::string& title, double price, std::function<void()> onBuy,
                               std::function<void()> onCancel);

/// Sells through a dialog, and keeps unfinished purchases in the data folder.
class SandboxStore : public Store {
 public:
  explicit SandboxStore(SandboxContext& context) : context_(context) {}

  void Initialize(const std::vector<ProductDefinition>& products) override;
  const Product* FindProduct(const std::string& id) const override;
  void Purchase(const std::string& id) override;
  void ConfirmPendingPurchase(const std::string& id) override;

 private:
  void Deliver(const std::string& id);
  void Finish(const std::string& id);
  void Fail(const std::string& id, PurchaseFailure reason);
  void SaveUnfinished();

  SandboxContext& context_;
  std::vector<Product> products_;
  std::set<std::string> unfinished_;
};

}  // namespace tavik
