#include "platform/sandbox/sandbox_host.h"

#include <stdexcept>

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_store.h"

namespace tavik {
namespace {

constexpr int kExitDialog = 2;
constexpr int kVideoAd = 8;
constexpr int kBuyItem = 50;

struct Item {
  const char* title;
  double price;
};

// From item 1 on.
constexpr Item kItems[] = {
    {"65000 coins", 49.99}, {"25000 coins", 19.99}, {"12000 coins", 9.99}, {"5500 coins", 4.99},
    {"2000 coins", 1.99},   {"Sale offer", 3.99},   {"Big gift", 1.99},    {"Big gift", 5.99},
    {"Big gift", 15.99},    {"Big gift", 32.99},    {"Big gift", 59.99},   {"Big gift", 59.99},
    {"Piggy bank", 2.99},   {"First pack", 0.99},   {"Tool gift", 4.99},   {"Joker pack", 0.99},
    {"Joker pack", 2.99},   {"Joker pack", 4.99},
};

const std::map<std::int64_t, const char*> kMissingFeatures = {
    {0, "This build has no store page"},  {1, "This build cannot share"},
    {6, "This build has no store page"},  {7, "This build lists no other games"},
    {30, "This build has no store page"}, {101, "This build has no ranking"},
};

}  // namespace

void SandboxHost::CallStatic(const std::string& className, const std::string& method,
                             const EventParameters& arguments) {
  if (context_.conditions.hostMissing) throw std::runtime_error("the host has no class " + className);

  context_.Record("host", method, arguments);
  if (method == "saveParam") Answer(std::get<std::int64_t>(arguments.at(0).value));
}

std::optional<HostMessage> SandboxHost::TakeMessage() {
  if (videoReady_ != HasAdToShow(context_)) {
    videoReady_ = !videoReady_;
    return HostMessage{"notifyVideoReady", videoReady_ ? "1" : "0"};
  }
  if (messages_.empty()) return std::nullopt;

  HostMessage message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

std::string SandboxHost::TakeLaunchExtra(const std::string& name) {
  const auto extra = launchExtras.extract(name);
  return extra ? extra.mapped() : "";
}

void SandboxHost::ShowToast(const std::string& text) {
  context_.Record("host", "toast", {{"text", text}});
  context_.toast = text;
}

void SandboxHost::Post(std::string method, std::string argument) {
  context_.Later([this, message = HostMessage{method, argument}] { messages_.push_back(message); });
}

void SandboxHost::Answer(std::int64_t code) {
  if (code == kExitDialog) {
    context_.Present({.title = "Quit",
                      .text = "Do you want to leave the game?",
                      .acceptLabel = "Quit",
                      .declineLabel = "Stay",
                      .onAccept = [] { CurrentPlatform().device->Quit(); }});
  } else if (code == kVideoAd && HasAdToShow(context_)) {
    context_.Present(TestAdSheet(AdFormat::Rewarded, {}, [this] { Post("addGold", ""); }));
  } else if (code > kBuyItem && code <= kBuyItem + std::ssize(kItems)) {
    Sell(static_cast<int>(code - kBuyItem));
  } else if (kMissingFeatures.contains(code)) {
    context_.toast = kMissingFeatures.at(code);
  }
}

void SandboxHost::Sell(int item) {
  const auto deliver = [this, item] { Post("notifyItemBought", std::to_string(item)); };
  context_.Present(TestPurchaseSheet(kItems[item - 1].title, kItems[item - 1].price, deliver, {}));
}

}  // namespace tavik
