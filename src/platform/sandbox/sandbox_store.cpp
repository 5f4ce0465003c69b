/*
 * Runs a purchase from dialog to delivery and remembers each paid one until it is finished.
 * Accepting the dialog stores the id, and Deliver then offers the product to the listener. If the
 * listener answers Pending, the id stays stored until ConfirmPendingPurchase, and is offered again
 * by the next Initialize or Purchase. Initialize must come first, because purchases are looked up
 * in its product list.
 */
#include "platform/sandbox/sandbox_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr const char* kUnfinishedFile = "unfinished_purchases.txt";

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
  for (const ProductDefinition& product : products) {
    const std::string title = product.testTitle.empty() ? product.id : product.testTitle;
    products_.push_back({product.id, title, PriceText(product.testPrice), product.testPrice});
  }

  // Read after the products are filled in, since ids that FindProduct does not know are skipped.
  // Reading splits at white space, so an id must contain none.
  std::istringstream stored(context_.ReadFile(kUnfinishedFile));
  for (std::string id; stored >> id;) {
    if (FindProduct(id)) unfinished_.insert(id);
  }

  context_.Later([this] {
    if (!listener) return;
    if (context_.conditions.storeDown)
      return listener->OnInitializeFailed(StoreFailure::PurchasingUnavailable);
    listener->OnInitialized();
    // Walks a copy, because Deliver may finish a purchase and erase it from unfinished_ during the
    // loop.
    for (const std::string& id : std::set(unfinished_)) Deliver(id);
  });
}

// The pointer leads into products_ and holds only until the next Initialize.
const Product* SandboxStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

void SandboxStore::Purchase(const std::string& id) {
  context_.Record("store", "purchase", {{"product", id}});
  const Product* product = FindProduct(id);
  // In both cases the listener hears nothing.
  if (!product || context_.conditions.storeNeverAnswers) return;

  // Already paid for, so it is delivered again without a dialog, even when the store cannot be
  // reached.
  if (unfinished_.contains(id)) return context_.Later([this, id] { Deliver(id); });
  if (context_.conditions.storeDown || !CurrentPlatform().device->IsNetworkReachable()) {
    context_.toast = "The store cannot be reached";
    return context_.Later([this, id] { Fail(id, PurchaseFailure::PaymentDeclined); });
  }

  const auto pay = [this, id] {
    // Saved before delivery is scheduled, so a purchase paid just before the program ends is still
    // delivered next time.
    unfinished_.insert(id);
    SaveUnfinished();
    context_.Later([this, id] { Deliver(id); });
  };
  const auto cancel = [this, id] { Fail(id, PurchaseFailure::UserCancelled); };
  context_.Present(TestPurchaseSheet(product->title, product->localizedPrice, pay, cancel));
}

void SandboxStore::ConfirmPendingPurchase(const std::string& id) {
  // An id that is not waiting is ignored, so confirming twice has no further effect.
  if (unfinished_.contains(id)) Finish(id);
}

void SandboxStore::Deliver(const std::string& id) {
  // The id must be a known product, as the lookup is dereferenced. With no listener the purchase
  // stays unfinished.
  if (!listener || listener->ProcessPurchase(*FindProduct(id)) == PurchaseResult::Pending) return;
  Finish(id);
}

void SandboxStore::Finish(const std::string& id) {
  context_.Record("store", "finish", {{"product", id}});
  unfinished_.erase(id);
  SaveUnfinished();
}

void SandboxStore::Fail(const std::string& id, PurchaseFailure reason) {
  if (listener) listener->OnPurchaseFailed(*FindProduct(id), reason);
}

void SandboxStore::SaveUnfinished() {
  // Rewrites the whole file. An empty set leaves a lone line break, which reads back as no ids.
  context_.WriteFile(kUnfinishedFile, fmt::format("{}\n", fmt::join(unfinished_, "\n")));
}

}  // namespace tavik
