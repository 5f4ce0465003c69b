/*
 * Turns the codes the game sends through CallStatic into dialogs or toasts, and queues what the
 * game must hear back. Reply picks the reaction, and an accepted ad or purchase ends in Post,
 * which appends to the queue and saves it. TakeMessage hands out the queue in order, one message a
 * call, and saves again after each one taken. Answers loads the file on first use, so code here
 * reaches the queue through it and not through answers_.
 */
#include "platform/sandbox/sandbox_host.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_store.h"

namespace tavik {
namespace {

constexpr const char* kAnswersFile = "host_answers.jsonl";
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

// Codes that only raise a toast. A code found neither here nor in Reply's other branches does
// nothing.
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
  // The first argument must exist and hold an integer, or at() or std::get throws. Other methods
  // are recorded and get no reply.
  if (method == "saveParam") Reply(std::get<std::int64_t>(arguments.at(0).value));
}

std::optional<HostMessage> SandboxHost::TakeMessage() {
  // A change in ad readiness goes ahead of the queue. The flag flips as it is reported, so each
  // change is told once, and the waiting answers follow on later calls.
  if (videoReady_ != HasAdToShow(context_)) {
    videoReady_ = !videoReady_;
    return HostMessage{"notifyVideoReady", videoReady_ ? "1" : "0"};
  }
  std::deque<Answer>& answers = Answers();
  if (answers.empty() || !answers.front().due) return std::nullopt;

  HostMessage message = std::move(answers.front().message);
  answers.pop_front();
  // Without this save, a message already taken would come back after a restart.
  SaveAnswers();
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

// The answer is kept at once, and the game may have it from the next frame.
void SandboxHost::Post(std::string method, std::string argument) {
  Answers().push_back({{std::move(method), std::move(argument)}});
  SaveAnswers();
  context_.Later([this] {
    // Marks the whole queue, not just the answer that scheduled this call; marking one twice does
    // no harm.
    for (Answer& answer : Answers()) answer.due = true;
  });
}

void SandboxHost::Reply(std::int64_t code) {
  if (code == kExitDialog) {
    context_.Present({.kind = SheetKind::Exit,
                      .title = "Quit",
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
  // Items count from 1 and the array from 0, hence the subtraction. Cancelling posts nothing.
  context_.Present(TestPurchaseSheet(kItems[item - 1].title, kItems[item - 1].price, deliver, {}));
}

// A line of the file is ["method", "argument"]. A damaged line is dropped.
std::deque<SandboxHost::Answer>& SandboxHost::Answers() {
  if (answers_) return *answers_;

  answers_.emplace();
  std::istringstream lines(context_.ReadFile(kAnswersFile));
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a malformed line parses to a discarded value, which fails is_array
    // below.
    const auto pair = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
      // Answers from an earlier run are due at once.
      answers_->push_back({{pair[0].get<std::string>(), pair[1].get<std::string>()}, true});
    }
  }
  return *answers_;
}

void SandboxHost::SaveAnswers() {
  std::string text;
  for (const Answer& answer : Answers()) {
    // dump escapes line breaks inside the strings, so an answer stays on one line.
    text += nlohmann::json::array({answer.message.method, answer.message.argument}).dump() + "\n";
  }
  context_.WriteFile(kAnswersFile, text);
}

}  // namespace tavik
