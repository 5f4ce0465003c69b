#include "platform/sandbox/sandbox_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr const char* kUnfinishedFile = "unfinished_purchases.txt";

struct Listing {
  const char* id;
  const char* title;
  double price;
};

constexpr Listing kCatalogue[] = {
    {"coinpackage1", "Handful of coins", 1.99}, {"coinpackage2", "Pouch of coins", 4.99},
    {"coinpackage3", "Sack of coins", 9.99},    {"coinpackage4", "Chest of coins", 19.99},
    {"coinpackage5", "Hoard of coins", 49.99},  {"piggybank", "Piggy bank", 2.99},
    {"removeads", "Remove ads", 3.99},          {"infinityheart", "Unlimited lives", 0.99},
    {"reduceheart", "Quicker lives", 2.99},     {"starterpack", "Starter pack", 1.99},
};

std::string PriceText(double price) {
  return fmt::format("${:.2f}", price);
}

}  // namespace

SandboxSheet TestPurchaseSheet(const std::string& title, double price, std::function<void()> onBuy,
                               std::function<void()> onCancel) {
  return {.kind = SheetKind::Purchase,
          .title = "Test store",
          .text = title,
          .detail = PriceText(price),
          .note = "This is a test: no money is charged.",
          .acceptLabel = "Buy",
          .declineLabel = "Cancel",
          .onAccept = std::move(onBuy),
          .onClose = std::move(onCancel)};
}

void SandboxStore::Initialize(const std::vector<ProductDefinition>& products) {
  context_.Record("store", "initialize");
  products_.clear();
  for (const Listing& listing : kCatalogue) {
    if (std::ranges::find(products, listing.id, &ProductDefinition::id) == products.end()) continue;
    products_.push_back({listing.id, listing.title, PriceText(listing.price), listing.price});
  }

  std::istringstream stored(context_.ReadFile(kUnfinishedFile));
  for (std::string id; stored >> id;) {
    if (FindProduct(id)) unfinished_.insert(id);
  }

  context_.Later([this] {
    if (!listener) return;
    if (context_.conditions.storeDown)
      return listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable);
    listener->OnInitialized();
    for (const std::string& id : std::set(unfinished_)) Deliver(id);
  });
}

const Product* SandboxStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

void SandboxStore::Purchase(const std::string& id) {
  context_.Record("store", "purchase", {{"product", id}});
  const Product* product = FindProduct(id);
  if (!product || context_.conditions.storeNeverAnswers) return;

  if (unfinished_.contains(id)) return context_.Later([this, id] { Deliver(id); });
  if (context_.conditions.storeDown || !CurrentPlatform().device->IsNetworkReachable()) {
    context_.toast = "The store cannot be reached";
    return context_.Later([this, id] { Fail(id, PurchaseFailure::PaymentDeclined); });
  }

  const auto pay = [this, id] {
    unfinished_.insert(id);
    SaveUnfinished();
    context_.Later([this, id] { Deliver(id); });
  };
  const auto cancel = [this, id] { Fail(id, PurchaseFailure::UserCancelled); };
  context_.Present(TestPurchaseSheet(product->title, product->localizedPrice, pay, cancel));
}

void SandboxStore::Deliver(const std::string& id) {
  if (!listener || listener->ProcessPurchase(*FindProduct(id)) == PurchaseResult::Pending) return;
  context_.Record("store", "finish", {{"product", id}});
  unfinished_.erase(id);
  SaveUnfinished();
}

void SandboxStore::Fail(const std::string& id, PurchaseFailure reason) {
  if (listener) listener->OnPurchaseFailed(*FindProduct(id), reason);
}

void SandboxStore::SaveUnfinished() {
  context_.WriteFile(kUnfinishedFile, fmt::format("{}\n", fmt::join(unfinished_, "\n")));
}

}  // namespace tavik
